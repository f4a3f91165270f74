#pragma once
// VehicleController: drives a wheeled vehicle on raycast wheels from the drive controls.
#include "platform/engine/KeptFind.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/SteerInput.h"
#include "platform/packages/VehicleTuning.h"

#include <memory>

namespace tf {

class Rigidbody;

// Where one wheel is, for drawing it.
struct WheelPose {
    Vector3 position;       // world centre of the wheel
    float steerDegrees = 0; // turned about the vehicle's up, positive to the right
    float spinDegrees = 0;  // rolled about its axle
    bool grounded = false;
};

// Needs a Rigidbody on its object (one is added with the tuning's mass when missing) and a chassis collider
// (a box from the tuning is added when the object has none). Accelerate drives forward up to top speed; brake
// slows a moving vehicle and reverses one at rest; left and right steer within a limit that shrinks with speed
// (keys ramp in and out; a bound pad stick, an on-screen wheel or tilt steers as far as it is turned);
// nitro, while it lasts, pushes harder and raises the top speed; the hand brake stops it hardest and overrides
// the throttle. With no pedal pressed the engine brakes it to a stop. Disabled, it ignores its controls and
// brakes gently to a stop.
class VehicleController : public Script {
public:
    VehicleController();
    ~VehicleController() override;

    // Read when the vehicle is built (on its first step, and again after its body is re-enabled).
    VehicleTuning tuning;
    // The controls it obeys; found in the scene when left empty.
    Ref<DriveControls> controls;

    // Nitro left, 0..100; spent while nitro is pressed, slowly refilled while it is not.
    float nitro() const { return nitro_; }
    void SetNitro(float amount);
    bool nitroActive() const { return nitroActive_; }

    // Speed over the ground, km/h.
    float speedKmh() const;
    // Speed along the vehicle's forward, negative when reversing, km/h.
    float forwardSpeedKmh() const;
    // Current steering angle of the front wheels, degrees, positive to the right.
    float steering() const { return steering_; }
    // The most the front wheels may turn at a speed (km/h, either way), degrees: full lock at a crawl, less
    // the faster it goes.
    float SteerLimit(float speedKmh) const;
    // The tightest circle the vehicle's origin drives at that speed, metres (its wheelbase over the lock).
    float TurnRadius(float speedKmh) const;
    // Share of the engine's pulling force used on the last step, 0..1: the pedal's load on the engine.
    float load() const { return load_; }

    // Front left, front right, rear left, rear right.
    int wheelCount() const;
    WheelPose wheel(int index) const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Wheels;
    // The raycast vehicle for the current simulation body, made when missing or stale; nullptr without one.
    Wheels* EnsureWheels();
    void Drive(Wheels& wheels, float dt);

    std::unique_ptr<Wheels> wheels_;
    Ref<Rigidbody> body_;
    // The scene's controls while none are set: searched for again only after the scene changed.
    KeptFind<DriveControls> sceneControls_;
    float nitro_ = 100.f;
    bool nitroActive_ = false;
    float steering_ = 0.f;
    float load_ = 0.f;
    SteerInput steerInput_;
};

} // namespace tf
