#pragma once
// Camera rig that trails a target from behind, easing into its height and heading.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Keeps its object `distance` behind and `height` above the target, looking at it; moved in LateUpdate.
class SmoothFollowCamera : public Script {
public:
    Ref<SceneObject> target;     // what is followed; nothing happens without one
    float distance = 10.f;       // behind the target, horizontally, metres
    float height = 5.f;          // follow height above the target, metres
    float heightDamping = 2.f;   // how fast the height catches up, per second
    float rotationDamping = 3.f; // how fast the heading catches up, per second

protected:
    void LateUpdate() override;

private:
    float yaw_ = 0.f; // heading the camera trails along, degrees
    bool placed_ = false;
};

} // namespace tf
