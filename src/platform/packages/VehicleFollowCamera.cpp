#include "platform/packages/VehicleFollowCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"

namespace tf {

void VehicleFollowCamera::LateUpdate() {
    if (!target) {
        if (VehicleController* v = engine().FindObjectOfType<VehicleController>()) target = v->gameObject();
    }
    SceneObject* t = target.get();
    if (!t) return;
    const Transform& followed = t->transform();
    Vector3 heading = Vector3::ProjectOnPlane(followed.forward(), Vector3::up()).normalized();
    if (heading.sqrMagnitude() == 0.f) heading = Vector3::forward();
    const Vector3 wanted = followed.position() - heading * distance + Vector3::up() * height;
    Transform& self = transform();
    if (!placed_) {
        // The first frame puts the camera in place; after that it trails.
        self.SetPosition(wanted);
        velocity_ = Vector3::zero();
        placed_ = true;
    } else {
        self.SetPosition(
            Vector3::SmoothDamp(self.position(), wanted, velocity_, smoothTime, Mathf::Infinity, Time::deltaTime()));
    }
    self.LookAt(followed.position() + Vector3::up() * lookHeight);
}

} // namespace tf
