/*
 * Each frame aims the whole object at the target, then restores its earlier pitch and roll,
 * leaving only the new yaw.
 */
#include "camera/LookAtCameraAlways.h"

namespace tf {

void LookAtCameraAlways::Update() { FaceTextMeshToCamera(); }

void LookAtCameraAlways::FaceTextMeshToCamera() {
    SceneObject* target = textLookTargetTransform.get();
    if (!target) return;
    Transform& self = transform();
    const Vector3 kept = self.eulerAngles();
    self.LookAt(target->transform());
    self.SetEulerAngles({kept.x, self.eulerAngles().y, kept.z});
}

} // namespace tf
