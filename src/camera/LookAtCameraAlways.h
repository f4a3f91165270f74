#pragma once
// LookAtCameraAlways: turns a label or sign about its vertical axis so that it faces a target; it never tilts.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class LookAtCameraAlways : public Script {
public:
    Ref<SceneObject> textLookTargetTransform; // what the sign faces

    // Takes the heading towards the target and keeps the sign's own pitch and roll.
    void FaceTextMeshToCamera();

protected:
    void Update() override;
};

} // namespace tf
