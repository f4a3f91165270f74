#pragma once
// VehicleFollowCamera: a third-person camera rig that trails a vehicle smoothly, behind and above it.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf {

// Moves its own object in LateUpdate (after the vehicle has moved) and points it at the vehicle.
class VehicleFollowCamera : public Script {
public:
    // The vehicle followed; the first enabled VehicleController's object when left empty.
    Ref<SceneObject> target;
    // Metres behind the vehicle, along its heading on the ground (default 8).
    float distance = 8.f;
    // Metres above the vehicle (default 3.5).
    float height = 3.5f;
    // The camera aims this far above the vehicle's origin, metres (default 1).
    float lookHeight = 1.f;
    // Seconds the camera takes to catch up, roughly (default 0.3).
    float smoothTime = 0.3f;

protected:
    void LateUpdate() override;

private:
    Vector3 velocity_;
    bool placed_ = false;
};

} // namespace tf
