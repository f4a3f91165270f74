#pragma once
// FlyingCharacter: a walker that can take off, fly at a set height and land (the spraying robot).
#include "platform/engine/KeptFind.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/DriveControls.h"

namespace tf {

class Rigidbody;

// Moved by the drive controls and keys: accelerate forward, brake back, left and right (or the shown wheel or
// tilt) turn. Space or the on-screen fly control (ToggleFlight) takes off from the ground and lands again.
// Needs a Rigidbody and a collider with its feet at the object's origin; a capsule and a body are added when
// missing.
class FlyingCharacter : public Script {
public:
    // True while airborne: from take-off until the feet touch the ground again.
    bool fly = false;
    Ref<DriveControls> controls; // found in the scene when left empty
    float walkSpeed = 2.5f;      // m/s
    float flySpeed = 5.f;        // m/s
    float turnSpeed = 120.f;     // degrees a second
    float flightHeight = 3.f;    // metres above the ground it took off from
    float climbSpeed = 2.f;      // m/s up on take-off, down on landing

    // Takes off when standing on the ground, lands when flying; the on-screen fly control calls it.
    void ToggleFlight();
    // Feet on something solid.
    bool grounded() const;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    enum class Phase { Walking, Flying, Landing };

    Ref<Rigidbody> body_;
    // The scene's controls while none are set: searched for again only after the scene changed.
    KeptFind<DriveControls> sceneControls_;
    Phase phase_ = Phase::Walking;
    float cruiseAltitude_ = 0.f;
};

} // namespace tf
