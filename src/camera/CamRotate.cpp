/*
 * Each frame the camera eases towards the turntable's rotation first and the turntable turns
 * afterwards, so the camera follows the rotation from before this frame's turn. Without a target
 * nothing runs, dragging included.
 */
#include "camera/CamRotate.h"

#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace tf {

void CamRotate::Update() {
    SceneObject* shown = target.get();
    if (!shown) return;
    Transform& turntable = shown->transform();
    if (SceneObject* cam = camObj.get())
        cam->transform().SetRotation(
            Quaternion::Slerp(cam->transform().rotation(), turntable.rotation(), Time::deltaTime() * kFollowRate));

    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // The press only records the pointer, so the first drag step is not measured from an old
        // position.
        prevPos = {pointer.x, pointer.y, 0.f};
    } else if (Input::GetMouseButton(0)) {
        // Pixels moved since the last frame need no frame time: 50 pixels give 10 degrees.
        turntable.Rotate(Vector3::up(), (pointer.x - prevPos.x) / kPixelsPerDegree, Space::Self);
        prevPos = {pointer.x, pointer.y, 0.f};
    } else {
        turntable.Rotate(Vector3::up(), speed * Time::deltaTime(), Space::Self);
    }
}

} // namespace tf
