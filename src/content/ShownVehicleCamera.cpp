/*
 * Picks a new target only when the current one is gone or hidden, so a vehicle earlier in the list
 * does not take the camera from one still shown.
 */
#include "content/ShownVehicleCamera.h"

namespace tf::content {

void ShownVehicleCamera::Update() {
    VehicleFollowCamera* camera = followCamera.get();
    if (!camera) return;
    if (SceneObject* target = camera->target.get(); target && target->activeInHierarchy()) return;
    for (const Ref<SceneObject>& v : vehicles) {
        if (SceneObject* vehicle = v.get(); vehicle && vehicle->activeInHierarchy()) {
            camera->target = vehicle;
            return;
        }
    }
}

} // namespace tf::content
