/*
 * Enabling starts a countdown, shows the effects and notes the camera's local position. Update
 * widens the follow distance while the countdown lasts, then narrows it, restores the position
 * and, once per boost, hides the effects and schedules the switch-off. Update keeps running during
 * that delay, which gives the camera time to close in.
 */
#include "camera/CameraShake.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

void CameraShake::Awake() {
    if (!camTransform) camTransform = gameObject();
    followCamera = gameObject()->GetComponentInParent<VehicleFollowCamera>();
    Invoke(&CameraShake::GetNos, kOffDelay);
}

void CameraShake::GetNos() { Log::Info("get Nos "); }

void CameraShake::OnEnable() {
    if (Transform* child = transform().GetChild(0)) airEffect = child->gameObject();
    if (SceneObject* cam = camTransform.get()) originalPos = cam->transform().localPosition();
    shakeDuration = kBoostSeconds;
    if (SceneObject* nos = nosEffect.get()) nos->SetActive(true);
    if (SceneObject* air = airEffect.get()) {
        air->SetActive(true);
        if (auto* particles = air->GetComponent<ParticleSystem>()) particles->Play();
    }
}

void CameraShake::Update() {
    VehicleFollowCamera* follow = followCamera.get();
    const float dt = Time::deltaTime();
    if (shakeDuration > 0.f) {
        shakeDuration -= dt * decreaseFactor;
        // The limit is tested before the step, so the distance can pass it by up to one frame's
        // movement.
        if (follow && follow->distance < kFarDistance) follow->distance += dt * 3.f;
        return;
    }
    if (follow && follow->distance > kNearDistance) follow->distance += dt * -6.f;
    shakeDuration = 0.f;
    if (SceneObject* cam = camTransform.get()) cam->transform().SetLocalPosition(originalPos);
    // Keeps the remaining frames of the delay from scheduling the switch-off again; DisableScript
    // clears the flag for the next boost.
    if (isOnce) return;
    isOnce = true;
    if (SceneObject* nos = nosEffect.get()) nos->SetActive(false);
    if (SceneObject* air = airEffect.get()) air->SetActive(false);
    Invoke(&CameraShake::DisableScript, kOffDelay);
}

void CameraShake::DisableScript() {
    SetEnabled(false);
    isOnce = false;
}

} // namespace tf
