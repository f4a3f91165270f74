/*
 * Checks the police's caught flag each frame and shows the notice once; nothing here hides it
 * again.
 */
#include "content/CatchNotice.h"

#include "leftover/PoliceCatchManager.h"
#include "platform/engine/SceneObject.h"

namespace tf::content {

void CatchNotice::Update() {
    const PoliceCatchManager* police = catcher.get();
    SceneObject* shown = notice.get();
    if (police && shown && police->isCaught && !shown->activeSelf()) shown->SetActive(true);
}

} // namespace tf::content
