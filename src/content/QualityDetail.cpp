/*
 * Compares the quality level with the last one applied and switches the listed objects only on a
 * change.
 */
#include "content/QualityDetail.h"

#include "platform/render/QualitySettings.h"

namespace tf::content {

void QualityDetail::Apply() {
    const int level = QualitySettings::GetQualityLevel();
    if (level == applied_) return;
    applied_ = level;
    for (Ref<SceneObject>& o : shown)
        if (o) o->SetActive(level >= minimumLevel);
}

} // namespace tf::content
