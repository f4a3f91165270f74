/*
 * Ties the guide box's visibility inversely to this object's enabled state, skipping an unset box.
 */
#include "content/GuideBoxStandIn.h"

#include "platform/engine/SceneObject.h"

namespace tf::content {

void GuideBoxStandIn::OnEnable() {
    if (SceneObject* box = guideBox.get()) box->SetActive(false);
}

void GuideBoxStandIn::OnDisable() {
    if (SceneObject* box = guideBox.get()) box->SetActive(true);
}

} // namespace tf::content
