/*
 * Destroys the listed objects on request, skipping references that no longer resolve to one.
 */
#include "mission/ChangeSpeedLimit.h"

#include "platform/engine/Engine.h"

namespace tf {

void ChangeSpeedLimit::HideObjects() {
    for (const Ref<SceneObject>& o : Objects)
        if (SceneObject* object = o.get()) engine().Destroy(object);
}

} // namespace tf
