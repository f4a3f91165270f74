#pragma once
// CameraRotate: an orbit camera: the pointer turns it around a centre, the wheel zooms, and left alone it
// slowly turns by itself.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tf {

// Every rate counts a frame as 0.02 s whatever its real length, so the feel follows the frame rate.
class CameraRotate : public Script {
public:
    Ref<SceneObject> targetObject; // orbit centre; a "Cam Target" is made in front of the camera when empty
    Vector3 targetOffset;          // added to the camera's arm before it is taken from the centre
    float averageDistance = 5.f;   // start distance, and the distance to a made centre
    float maxDistance = 20.f;
    float minDistance = 0.6f;
    float xSpeed = 200.f; // horizontal turn speed
    float ySpeed = 200.f; // vertical turn speed
    int yMinLimit = -80;  // lowest pitch, degrees
    int yMaxLimit = 80;   // highest pitch, degrees
    int zoomSpeed = 40;
    float panSpeed = 0.3f;     // kept for the scene; not read
    float zoomDampening = 5.f; // smoothing rate of rotation and distance
    float rotateOnOff = 1.f;   // idle seconds before the camera turns by itself; 0 or less never

    float xDeg = 0.f; // yaw being steered, degrees
    float yDeg = 0.f; // pitch being steered, degrees
    float currentDistance = 0.f;
    float desiredDistance = 0.f;
    Quaternion currentRotation; // the camera's rotation read this frame
    Quaternion desiredRotation;
    Quaternion rotation;    // applied
    Vector3 position;       // applied
    float idleTimer = 0.f;  // seconds without dragging
    float idleSmooth = 0.f; // ramp of the idle turn, 0..1

    // Set-up from the camera's current pose; runs on the first frame and each time the script is enabled.
    void Init();
    // Wraps one turn off angles beyond a full turn, then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);

    static constexpr float kStep = 0.02f;

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Steer(float dampening);
};

} // namespace tf
