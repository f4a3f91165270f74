/*
 * Reads the drive controls on each fixed step and turns them into engine force, brake force and
 * steering angle for a Bullet raycast vehicle. Awake prepares the collider and Rigidbody; the
 * wheels come later, in FixedUpdate, because they need the simulation body. EnsureWheels ties them
 * to one such body and rebuilds them when its serial changes. Drive then works out steering input,
 * nitro, pedal forces and the steering limit in that order, and passes the result to Wheels::Set.
 * The nitro, steering and load fields carry state from step to step.
 */
#include "platform/packages/VehicleController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/GamepadModule.h"
#include "platform/math/Mathf.h"
#include "platform/packages/DriveBindings.h"
#include "platform/packages/detail/WheelRaycaster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsBackend.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <cmath>

namespace tf {
namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kGravity = 9.81f;
// Below this forward speed (m/s) the vehicle counts as standing: brake turns into reverse.
constexpr float kStandingSpeed = 0.5f;
// The engine fades out over the last quarter of the speed range.
float SpeedTaper(float speed, float top) { return Mathf::Clamp01((top - speed) / (0.25f * top)); }

} // namespace

using detail::RigidbodyAccess;

// The Bullet raycast vehicle built on one simulation body of the chassis.
struct VehicleController::Wheels {
    // Copies the tuning into Bullet's settings, mounts four wheels and attaches the vehicle to the
    // simulation. Later changes to suspension, friction or wheel sizes have no effect until the
    // wheels are rebuilt.
    Wheels(PhysicsWorld& world, Rigidbody& rb, const VehicleTuning& t)
        : raycaster(world, RigidbodyAccess::Body(rb)), body(&rb), serial(RigidbodyAccess::Serial(rb)) {
        config.m_suspensionStiffness = t.suspensionStiffness;
        config.m_suspensionCompression = t.dampingCompression;
        config.m_suspensionDamping = t.dampingRelaxation;
        config.m_maxSuspensionTravelCm = t.suspensionTravel * 100.f;
        config.m_frictionSlip = t.frictionSlip;
        // Limits each spring to three times the whole vehicle's weight: 1000 kg gives 29430 N.
        config.m_maxSuspensionForce = t.mass * kGravity * 3.f;
        vehicle = std::make_unique<btRaycastVehicle>(config, RigidbodyAccess::Body(rb), &raycaster);
        // Axis indices for right, up and forward: x, y and z.
        vehicle->setCoordinateSystem(0, 1, 2);
        // Each wheel carries a quarter of the weight at rest: the springs sag by g / (4 k). Mount the wheels so
        // that the tyres then touch the ground at the object's origin.
        const float sag = kGravity / (4.f * t.suspensionStiffness);
        // Mounts are worked out from the object's origin but handed over relative to the centre of
        // mass, hence the subtraction below. With a stiffness of 30 the sag is 9.81 / 120, about
        // 0.08 m.
        const Vector3 com = rb.centerOfMass();
        auto add = [&](float x, float z, float radius, bool front) {
            Vector3 mount{x, radius + t.suspensionRestLength - sag, z};
            btWheelInfo& w = vehicle->addWheel(detail::ToBullet(mount - com), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               t.suspensionRestLength, radius, config, front);
            w.m_rollInfluence = t.rollInfluence;
        };
        // The order matters: Set treats indices 0 and 1 as the front wheels, and callers of
        // wheel() get the same numbering.
        add(-t.frontHalfTrack, t.frontAxle, t.frontWheelRadius, true);
        add(t.frontHalfTrack, t.frontAxle, t.frontWheelRadius, true);
        add(-t.rearHalfTrack, t.rearAxle, t.rearWheelRadius, false);
        add(t.rearHalfTrack, t.rearAxle, t.rearWheelRadius, false);
        // Setting wheel forces doesn't wake a sleeping Bullet body, so a parked vehicle could
        // otherwise ignore the throttle.
        RigidbodyAccess::KeepAwake(rb);
        RigidbodyAccess::AttachAction(rb, *vehicle);
    }
    ~Wheels() {
        // The simulation holds a pointer to the vehicle, so it is detached before being freed. If
        // the Rigidbody has already gone, there is nothing to detach from.
        if (Rigidbody* rb = body.get()) RigidbodyAccess::DetachAction(*rb, *vehicle);
    }

    // Shares the engine force among the driven wheels: 6000 N gives 3000 each with one driven axle
    // and 1500 with two. Bullet keeps these values until the next call.
    void Set(float engineForce, float brakeForce, float steerDegrees, const VehicleTuning& t, float dt) {
        const int driven = (t.frontDrive ? 2 : 0) + (t.rearDrive ? 2 : 0);
        const float steer = steerDegrees * Mathf::Deg2Rad;
        for (int i = 0; i < vehicle->getNumWheels(); ++i) {
            const bool front = i < 2;
            const bool drives = front ? t.frontDrive : t.rearDrive;
            // A wheel with engine force ignores its brake; the brake is the largest stopping impulse a step.
            vehicle->applyEngineForce(drives && driven > 0 ? engineForce / driven : 0.f, i);
            // Force times step time is an impulse: 8000 N over 0.02 s is 160, or 40 per wheel.
            vehicle->setBrake(brakeForce * dt / 4.f, i);
            vehicle->setSteeringValue(front ? steer : 0.f, i);
        }
    }

    // Declared before the vehicle, which keeps a pointer to it, so it is built first and destroyed
    // last.
    detail::WheelRaycaster raycaster;
    btRaycastVehicle::btVehicleTuning config;
    std::unique_ptr<btRaycastVehicle> vehicle;
    Ref<Rigidbody> body;
    std::uint64_t serial;
};

// Defined here, like the destructor, because unique_ptr needs the complete Wheels type to delete
// it.
VehicleController::VehicleController() = default;

VehicleController::~VehicleController() = default;

void VehicleController::SetNitro(float amount) { nitro_ = Mathf::Clamp(amount, 0.f, 100.f); }

// Falls linearly between two speeds: with 35 degrees up to 20 km/h and 5 at 120, the limit at 70
// km/h is 20.
float VehicleController::SteerLimit(float speedKmh) const {
    // Full lock at a crawl; the faster it goes from there, the less the wheels may turn.
    const float fullLock = tuning.fullLockSpeedKmh;
    return Mathf::Lerp(tuning.maxSteerAngle, tuning.steerAngleAtTopSpeed,
                       (Mathf::Abs(speedKmh) - fullLock) / (tuning.topSpeedKmh - fullLock));
}

// Wheelbase over the tangent of the lock: 2.6 m at 30 degrees gives about 4.5 m. The axle values
// are positions along z, so their difference is the wheelbase.
float VehicleController::TurnRadius(float speedKmh) const {
    return (tuning.frontAxle - tuning.rearAxle) / std::tan(SteerLimit(speedKmh) * Mathf::Deg2Rad);
}

float VehicleController::speedKmh() const {
    const Rigidbody* rb = body_.get();
    return rb ? rb->velocity().magnitude() * kKmhPerMs : 0.f;
}

float VehicleController::forwardSpeedKmh() const {
    const Rigidbody* rb = body_.get();
    return rb ? Vector3::Dot(rb->velocity(), transform().forward()) * kKmhPerMs : 0.f;
}

int VehicleController::wheelCount() const { return wheels_ ? wheels_->vehicle->getNumWheels() : 0; }

WheelPose VehicleController::wheel(int index) const {
    // Before the wheels exist, or for an index out of range, callers get a default pose that isn't
    // grounded.
    if (!wheels_ || index < 0 || index >= wheels_->vehicle->getNumWheels()) return {};
    const btWheelInfo& w = wheels_->vehicle->getWheelInfo(index);
    return {detail::FromBullet(w.m_worldTransform.getOrigin()), w.m_steering * Mathf::Rad2Deg,
            w.m_rotation * Mathf::Rad2Deg, w.m_raycastInfo.m_isInContact};
}

void VehicleController::Awake() {
    // Comes first because the collider, the mass and later the wheels are all built from these
    // values.
    tuning = tuning.Validated();
    if (!gameObject()->GetComponentInChildren<Collider>(true)) {
        auto* box = gameObject()->AddComponent<BoxCollider>();
        box->SetSize(tuning.chassisSize);
        box->SetCenter(tuning.chassisCenter);
    }
    body_ = gameObject()->GetComponent<Rigidbody>();
    if (!body_) body_ = gameObject()->AddComponent<Rigidbody>();
    // Also overrides the mass and centre of mass of a Rigidbody that was already there.
    body_->SetMass(tuning.mass);
    body_->SetCenterOfMass(tuning.centerOfMass);
}

VehicleController::Wheels* VehicleController::EnsureWheels() {
    Rigidbody* rb = body_.get();
    if (!rb || !RigidbodyAccess::Body(*rb)) {
        wheels_.reset();
        return nullptr;
    }
    // A Rigidbody can get a new simulation body while the old vehicle still refers to the previous
    // one; the serial reveals that.
    if (!wheels_ || wheels_->serial != RigidbodyAccess::Serial(*rb))
        wheels_ = std::make_unique<Wheels>(PhysicsWorld::Of(engine()), *rb, tuning);
    return wheels_.get();
}

void VehicleController::FixedUpdate() {
    if (Wheels* w = EnsureWheels()) Drive(*w, Time::fixedDeltaTime());
}

void VehicleController::Drive(Wheels& wheels, float dt) {
    if (!controls) controls = sceneControls_.Get(engine());
    const DriveControls* c = controls.get();
    const bool accelerate = DriveControls::Pressed(c, DriveAction::Accelerate);
    const bool brake = DriveControls::Pressed(c, DriveAction::Brake);
    const float keys = (DriveControls::Pressed(c, DriveAction::Right) ? 1.f : 0.f) -
                       (DriveControls::Pressed(c, DriveAction::Left) ? 1.f : 0.f);
    // The pad goes first and the on-screen controls count only when it gives 0. Any non-zero
    // result then overrides the keys in Update.
    float analog = DriveBindings::Current().PadSteer(GamepadModule::Current());
    if (analog == 0.f) analog = DriveControls::AnalogSteer(c);
    const float turn = steerInput_.Update(keys, analog, dt);
    const bool nitroPressed = DriveControls::Pressed(c, DriveAction::Nitro);
    const bool handBrake = DriveControls::Pressed(c, DriveAction::HandBrake);

    // Set before the top speed and engine force, which both depend on it. Holding nitro with none
    // left neither boosts nor refills, so it must be released before it builds up again.
    nitroActive_ = nitroPressed && nitro_ > 0.f;
    if (nitroActive_) nitro_ = Mathf::Max(0.f, nitro_ - tuning.nitroDrainPerSecond * dt);
    else if (!nitroPressed) nitro_ = Mathf::Min(100.f, nitro_ + tuning.nitroRefillPerSecond * dt);

    const float speed = forwardSpeedKmh() / kKmhPerMs;
    // In m/s, like the speed. With a top of 40 the taper gives full force up to 30, half at 35 and
    // none from 40 on.
    const float top = (nitroActive_ ? tuning.nitroTopSpeedKmh : tuning.topSpeedKmh) / kKmhPerMs;
    float engineForce = 0.f;
    float brakeForce = 0.f;
    if (handBrake) {
        brakeForce = tuning.handBrakeForce;
    } else if (accelerate && !brake) {
        // Rolling backwards faster than 0.5 m/s, the vehicle brakes first; the engine pulls only
        // once it is nearly still. The brake pedal mirrors this before reversing.
        if (speed < -kStandingSpeed) brakeForce = tuning.brakeForce;
        else engineForce = (tuning.engineForce + (nitroActive_ ? tuning.nitroForce : 0.f)) * SpeedTaper(speed, top);
    } else if (brake && !accelerate) {
        if (speed > kStandingSpeed) brakeForce = tuning.brakeForce;
        else engineForce = -tuning.reverseForce * SpeedTaper(-speed, tuning.reverseTopSpeedKmh / kKmhPerMs);
    } else {
        // Reached with both pedals or neither: both brake fully, neither only coasts down.
        brakeForce = accelerate ? tuning.brakeForce : tuning.coastBrakeForce;
    }

    const float limit = SteerLimit(speed * kKmhPerMs);
    // The outer clamp matters when speeding up: if the limit drops from 30 to 28 degrees, wheels
    // at full lock come in at once instead of at steerSpeed.
    steering_ = Mathf::Clamp(Mathf::MoveTowards(steering_, turn * limit, tuning.steerSpeed * dt), -limit, limit);
    // Measured against the engine force without nitro, so a boost can't take it above 1; reversing
    // counts by its size.
    load_ = tuning.engineForce > 0.f ? Mathf::Clamp01(Mathf::Abs(engineForce) / tuning.engineForce) : 0.f;
    wheels.Set(engineForce, brakeForce, steering_, tuning, dt);
}

void VehicleController::OnDisable() {
    if (!wheels_) return;
    // Switched off on a live object: the wheels stay and brake gently. Hidden: the vehicle leaves with its body.
    if (gameObject()->activeInHierarchy()) {
        nitroActive_ = false;
        steering_ = 0.f;
        load_ = 0.f;
        steerInput_.Reset();
        // One call is enough, since the attached vehicle keeps stepping with these values while
        // Drive no longer runs.
        wheels_->Set(0.f, tuning.disabledBrakeForce, 0.f, tuning, Time::fixedDeltaTime());
    } else {
        // Detaches the vehicle as well; EnsureWheels builds a new one when the object is active
        // again.
        wheels_.reset();
    }
}

void VehicleController::OnDestroy() { wheels_.reset(); }

} // namespace tf
