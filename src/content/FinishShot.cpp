/*
 * Polls each frame until the HUD has been asked for the completion panel, then starts the shot
 * once and from there on only keeps the viewpoint beside the vehicle. The gliding is left to the
 * ChaseCam. While the HUD, camera or glide is missing nothing is marked as started, so the next
 * frame tries again.
 */
#include "content/FinishShot.h"

#include "camera/ChaseCam.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/Camera.h"

namespace tf::content {

void FinishShot::Update() {
    VehicleFollowCamera* follow = followCamera.get();
    SceneObject* vehicle = follow ? follow->target.get() : nullptr;
    if (!vehicle) return;
    if (started_) {
        PlaceViewpoint(*vehicle);
        return;
    }
    const UIManagerObject* hud = UIManagerObject::instance.get();
    Camera* camera = shotCamera.get();
    ChaseCam* chase = glide.get();
    if (!hud || !hud->CompleteAsked() || !camera || !chase) return;
    started_ = true;
    transform().SetPositionAndRotation(follow->transform().position(), follow->transform().rotation());
    PlaceViewpoint(*vehicle);
    chase->MoveTo = viewpoint;
    chase->LookAt = vehicle;
    chase->SetEnabled(true);
    camera->SetEnabled(true);
}

void FinishShot::PlaceViewpoint(const SceneObject& vehicle) {
    SceneObject* point = viewpoint.get();
    if (!point) return;
    const Transform& t = vehicle.transform();
    Vector3 forward = t.forward();
    forward.y = 0.f;
    // Levelled so a pitched vehicle doesn't tilt the offset; one pointing straight up has no
    // heading left and takes the world's forward.
    forward = forward.sqrMagnitude() > 1e-6f ? forward.normalized() : Vector3::forward();
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    point->transform().SetPosition(t.position() + right * offset.x + Vector3::up() * offset.y + forward * offset.z);
}

} // namespace tf::content
