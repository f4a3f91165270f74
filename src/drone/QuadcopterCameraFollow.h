#pragma once
// QuadcopterCameraFollow: the main camera: trails the drone at a zoomable distance, or waits at an overview (T).
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tf {

class QuadcopterController;
class QuadcopterPathController;

// In manual flight the camera stays behind the drone's desired heading; while a path is flown its heading is
// the player's, turned with A and D. It always looks at the drone.
class QuadcopterCameraFollow : public Script {
public:
    // Scene settings.
    bool followQuadcopter = true;          // trailing the drone, else at the overview
    Vector3 cameraOffset{0.f, 0.5f, -1.f}; // direction from the drone in the heading frame; length unused
    float distnace = 0.2f;                 // distance from the drone, metres
    float zoomSpeed = 1.f;                 // metres per scroll unit
    Vector2 zoomRange{0.2f, 3.f};          // smallest and largest distance, metres
    Ref<SceneObject> overviewTransform;    // the overview viewpoint
    float yawDestination = 0.f;            // camera heading about world up while a path is flown, degrees

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<QuadcopterController> controller;
    Ref<QuadcopterPathController> pathController;
};

} // namespace tf
