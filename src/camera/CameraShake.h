#pragma once
// CameraShake: the nitro boost effect: while a boost runs the vehicle camera backs off and the boost effects
// show; afterwards the camera closes in again and the script switches itself off.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf {

class VehicleFollowCamera;

// One boost per enabling: sits under the vehicle's follow camera (on it or below it); its child 0 is the air effect.
class CameraShake : public Script {
public:
    Ref<SceneObject> camTransform;         // put back where it stood when the boost ends; this object when empty
    float shakeDuration = 0.f;             // seconds of boost left; 4 at each enabling
    float shakeAmount = 0.7f;              // kept for the scene; the camera is never shaken
    float decreaseFactor = 1.f;            // boost seconds spent per second
    Ref<VehicleFollowCamera> followCamera; // found on this object or its ancestors
    Vector3 originalPos;                   // camTransform's local position at enabling
    Ref<SceneObject> nosEffect;
    Ref<SceneObject> airEffect; // child 0
    bool isOnce = false;        // the end of this boost has been handled

    static constexpr float kBoostSeconds = 4.f;
    static constexpr float kFarDistance = 8.f;  // backs off at 3 m/s until at least this far
    static constexpr float kNearDistance = 6.f; // closes in at 6 m/s until this near
    static constexpr float kOffDelay = 1.5f;    // seconds after the boost before the script switches off

    void GetNos();
    void DisableScript();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

} // namespace tf
