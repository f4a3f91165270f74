#pragma once
// CamRotate: a showroom turntable: dragging turns the displayed object, left alone it turns by itself, and a
// camera follows its rotation.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf {

class CamRotate : public Script {
public:
    Ref<SceneObject> camObj; // camera that takes on the target's rotation
    Ref<SceneObject> target; // the displayed object
    float speed = 0.f;       // idle turn, degrees per second
    Vector3 prevPos;         // pointer position of the previous frame, pixels

    // Pointer pixels of drag per degree of turn.
    static constexpr float kPixelsPerDegree = 5.f;
    // How fast the camera catches up with the target's rotation, per second.
    static constexpr float kFollowRate = 10.f;

protected:
    void Update() override;
};

} // namespace tf
