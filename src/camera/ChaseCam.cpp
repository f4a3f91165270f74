/*
 * Changing viewpoint only swaps the goals; LateUpdate does the moving, easing the position towards
 * MoveTo and then aiming at LookAt from the new place. The aim itself is not eased, so a new aim
 * point takes effect at once.
 */
#include "camera/ChaseCam.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <string>

namespace tf {

void ChaseCam::LateUpdate() {
    Transform& self = transform();
    if (SceneObject* moveTo = MoveTo.get())
        self.SetPosition(Vector3::SmoothDamp(self.position(), moveTo->transform().position(), mVelocity, ChaseTime,
                                             Mathf::Infinity, Time::deltaTime()));
    SceneObject* lookAt = LookAt.get();
    if (!lookAt) return;
    if (SceneObject* rollTo = RollTo.get()) {
        const Vector3 up = Vector3::SmoothDamp(self.up(), rollTo->transform().up(), mRollVelocity, ChaseTime,
                                               Mathf::Infinity, Time::deltaTime());
        self.LookAt(lookAt->transform(), up);
    } else {
        self.LookAt(lookAt->transform());
    }
}

void ChaseCam::TakeViewpoint(int index) {
    const auto i = static_cast<size_t>(index);
    // Both lists must hold the index; otherwise the change is refused whole and the current
    // viewpoint and number stay.
    if (index < 0 || i >= CamPositions.size() || i >= LookAtPositions.size()) {
        Log::Error("ChaseCam has no viewpoint " + std::to_string(index));
        return;
    }
    Cam_Number = index;
    MoveTo = CamPositions[i];
    LookAt = LookAtPositions[i];
}

void ChaseCam::CameraToStartPoint() { TakeViewpoint(0); }

void ChaseCam::CameraChangeNext() {
    const int next = Cam_Number + 1;
    // With three positions, 2 leads to 3, which is out of range and wraps to 0. An empty list ends
    // in the logged error.
    TakeViewpoint(static_cast<size_t>(next) < CamPositions.size() ? next : 0);
}

void ChaseCam::CameraChangeBack() {
    if (Cam_Number <= 0) return;
    TakeViewpoint(Cam_Number - 1);
}

} // namespace tf
