/*
 * Keeps a steered yaw, pitch and distance, and eases the camera towards them each frame. Init
 * seeds them from the camera's pose, LateUpdate changes them from input, and Steer turns the
 * camera. The position is rebuilt last from the new rotation and distance, which keeps the camera
 * on its orbit when the centre moves.
 */
#include "camera/CameraRotate.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace tf {

float CameraRotate::ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: 370 becomes 10, but 730 becomes 370 and then clamps to max.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return Mathf::Clamp(angle, min, max);
}

void CameraRotate::OnEnable() { Init(); }
void CameraRotate::Start() { Init(); }

void CameraRotate::Init() {
    Transform& self = transform();
    // A centre made here is kept, so enabling the script again orbits the same point.
    if (!targetObject) {
        SceneObject* centre = engine().CreateObject("Cam Target");
        centre->transform().SetPosition(self.position() + self.forward() * averageDistance);
        targetObject = centre;
    }
    currentDistance = desiredDistance = averageDistance;
    position = self.position();
    rotation = currentRotation = desiredRotation = self.rotation();
    // The steered angles start from the camera's own heading and signed pitch, so the first frames
    // continue from the pose the scene gave it.
    const Vector3 euler = rotation.eulerAngles();
    xDeg = euler.y;
    // A pitch read as 350 degrees becomes -10; left at 350, the clamp would throw it to yMaxLimit.
    yDeg = Mathf::DeltaAngle(0.f, euler.x);
    position = targetObject->transform().position() - (rotation * Vector3::forward() * currentDistance + targetOffset);
}

void CameraRotate::Steer(float dampening) {
    desiredRotation = Quaternion::Euler(yDeg, xDeg, 0.f);
    // Easing starts from the transform's actual rotation, and dampening is the share of the
    // remaining turn made this frame: 0.1 while dragging and 0.2 otherwise at the default rate.
    currentRotation = transform().rotation();
    rotation = Quaternion::Lerp(currentRotation, desiredRotation, dampening);
    transform().SetRotation(rotation);
}

void CameraRotate::LateUpdate() {
    SceneObject* centre = targetObject.get();
    if (!centre) return;

    if (Input::GetMouseButton(2) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKey(KeyCode::LeftControl)) {
        // The change is a share of the distance itself: an axis reading of 1 at zoomSpeed 40
        // brings the camera 10% nearer.
        desiredDistance +=
            std::fabs(desiredDistance) * (Input::GetAxis("Mouse Y") * -kStep * static_cast<float>(zoomSpeed) * 0.125f);
    } else if (Input::GetMouseButton(0)) {
        xDeg += Input::GetAxis("Mouse X") * xSpeed * kStep;
        yDeg -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        Steer(zoomDampening * kStep);
        idleTimer = 0.f;
        idleSmooth = 0.f;
    } else {
        idleTimer += kStep;
        if (idleTimer > rotateOnOff && rotateOnOff > 0.f) {
            // The ramp feeds on itself, so the idle turn starts gently: the first step adds
            // 0.0001. At the full ramp of 1 and xSpeed 200 the yaw gains 0.2 degrees a frame.
            idleSmooth = Mathf::Clamp01(idleSmooth + (idleSmooth + kStep) * 0.005f);
            xDeg += idleSmooth * xSpeed * 0.001f;
        }
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        Steer(zoomDampening * kStep * 2.f);
    }

    desiredDistance -=
        Input::GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomSpeed) * std::fabs(desiredDistance);
    desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * kStep);

    position = centre->transform().position() - (rotation * Vector3::forward() * currentDistance + targetOffset);
    transform().SetPosition(position);
}

} // namespace tf
