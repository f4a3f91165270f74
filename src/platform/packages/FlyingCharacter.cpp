/*
 * Drives a rigid body by setting its velocity each physics step, as a walker under gravity or a
 * flyer at a held height. ToggleFlight moves the phase from Walking to Flying and between Flying
 * and Landing; only FixedUpdate ends a landing, once the ground probe hits. Gravity is off from
 * take-off until that moment, and fly follows the same span, choosing the speed.
 */
#include "platform/packages/FlyingCharacter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsBackend.h"

namespace tf {
namespace {

// The ground probe starts this far above the feet and reaches this far below them, metres.
constexpr float kProbeStart = 0.2f;
constexpr float kProbeReach = 0.1f;
// How hard the flight height is held: vertical speed per metre off it.
constexpr float kHoldGain = 3.f;

} // namespace

void FlyingCharacter::Awake() {
    if (!gameObject()->GetComponentInChildren<Collider>(true)) {
        auto* capsule = gameObject()->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.2f);
        // Half the height, so the capsule's lower end sits at the object's origin, where grounded
        // expects the feet.
        capsule->SetCenter({0.f, 0.6f, 0.f});
    }
    body_ = gameObject()->GetComponent<Rigidbody>();
    if (!body_) {
        body_ = gameObject()->AddComponent<Rigidbody>();
        body_->SetMass(40.f);
    }
    // Upright always; it turns about up only.
    body_->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
}

bool FlyingCharacter::grounded() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return false;
    RaycastHit hit;
    // The ray is 0.3 m long and starts inside the character's own collider, so its body has to be
    // skipped or it could count as ground.
    return detail::WorldAccess::RaycastSkipping(PhysicsWorld::Of(engine()),
                                                transform().position() + Vector3::up() * kProbeStart, Vector3::down(),
                                                kProbeStart + kProbeReach, hit, rb);
}

void FlyingCharacter::ToggleFlight() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    switch (phase_) {
    case Phase::Walking:
        if (!grounded()) return;
        phase_ = Phase::Flying;
        fly = true;
        // Fixed once in world height: taking off at y = 2 with flightHeight 3 holds y = 5,
        // whatever the ground does below. Calling off a landing returns to this same height.
        cruiseAltitude_ = transform().position().y + flightHeight;
        rb->SetUseGravity(false);
        break;
    case Phase::Flying: phase_ = Phase::Landing; break;
    case Phase::Landing: phase_ = Phase::Flying; break;
    }
}

void FlyingCharacter::Update() {
    // Read here because a key press lasts one frame, and a frame may pass without a physics step.
    if (Input::GetKeyDown(KeyCode::Space)) ToggleFlight();
}

void FlyingCharacter::FixedUpdate() {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    if (!controls) controls = sceneControls_.Get(engine());
    const DriveControls* c = controls.get();
    auto held = [&](DriveAction a) { return DriveControls::Pressed(c, a) ? 1.f : 0.f; };
    const float throttle = held(DriveAction::Accelerate) - held(DriveAction::Brake);
    float turn = held(DriveAction::Right) - held(DriveAction::Left);
    // The analog steer counts only when left and right are both up or cancel each other out.
    if (turn == 0.f) turn = DriveControls::AnalogSteer(c);

    rb->SetAngularVelocity({0.f, turn * turnSpeed * Mathf::Deg2Rad, 0.f});
    Vector3 heading = Vector3::ProjectOnPlane(transform().forward(), Vector3::up()).normalized();
    // While walking, the body's own vertical speed is passed through, so gravity and falls still
    // work.
    float climb = rb->velocity().y;
    switch (phase_) {
    case Phase::Walking: break;
    case Phase::Flying:
        // At 3 m below the target the raw 9 m/s is cut to climbSpeed, 2 by default; at 0.5 m it is
        // 1.5, so the climb slows as it arrives.
        climb = Mathf::Clamp((cruiseAltitude_ - transform().position().y) * kHoldGain, -climbSpeed, climbSpeed);
        break;
    case Phase::Landing:
        climb = -climbSpeed;
        if (grounded()) {
            phase_ = Phase::Walking;
            fly = false;
            rb->SetUseGravity(true);
            climb = 0.f;
        }
        break;
    }
    rb->SetVelocity(heading * (throttle * (fly ? flySpeed : walkSpeed)) + Vector3::up() * climb);
}

} // namespace tf
