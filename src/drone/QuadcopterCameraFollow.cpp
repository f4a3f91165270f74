/*
 * Places the camera after the frame's updates, either trailing the drone or resting at the
 * overview. T switches between the two; while resting, later frames return early and leave the
 * camera where it is. The trailing position comes from a heading frame, the offset's direction and
 * the zoom distance.
 */
#include "drone/QuadcopterCameraFollow.h"

#include "drone/QuadcopterController.h"
#include "drone/QuadcopterPathController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace tf {

void QuadcopterCameraFollow::Start() {
    controller = engine().FindObjectOfType<QuadcopterController>();
    pathController = engine().FindObjectOfType<QuadcopterPathController>();
    if (!controller) Log::Error("Could not find quadcopter controller");
    if (!pathController) Log::Error("Could not find quadcopter path controller");
}

void QuadcopterCameraFollow::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::T)) {
        if (followQuadcopter) {
            if (SceneObject* overview = overviewTransform.get()) {
                transform().SetPosition(overview->transform().position());
                transform().SetRotation(overview->transform().rotation());
            }
            followQuadcopter = false;
            return;
        }
        // No return here: the camera takes its place behind the drone in the same frame as the key
        // press.
        followQuadcopter = true;
    } else if (!followQuadcopter) {
        return;
    }

    distnace = Mathf::Clamp(distnace + Input::GetAxis("Mouse ScrollWheel") * zoomSpeed, zoomRange.x, zoomRange.y);

    QuadcopterController* drone = controller.get();
    QuadcopterPathController* path = pathController.get();
    if (!drone || !path) return;

    const Vector3 target = drone->transform().position();
    const Quaternion frame = path->FollowPath() ? Quaternion::AngleAxis(yawDestination, Vector3::up())
                                                : Quaternion::LookRotation(drone->DesiredDirection(), Vector3::up());
    // Normalising leaves the offset as pure direction. The default (0, 0.5, -1) at distance 0.2
    // puts the camera about 0.09 above and 0.18 behind the target.
    transform().SetPosition(target + frame * cameraOffset.normalized() * distnace);
    transform().LookAt(target);

    // The turn is applied after placement, so it shows from the next frame on.
    const float turn = Time::deltaTime() * drone->TurnSpeed();
    if (Input::GetKey(KeyCode::A)) yawDestination += turn;
    if (Input::GetKey(KeyCode::D)) yawDestination -= turn;
}

} // namespace tf
