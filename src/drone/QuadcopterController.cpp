/*
 * Turns player input and listener changes into pushes on the drone's body. A step starts from the
 * desired velocity, lets the listeners reshape it, and compares it with the measured velocity in a
 * frame aligned with the desired heading. The velocity PIDs drive the engines and the sideways
 * push, while the attitude PIDs drive the torque. The PIDs and the desired heading carry state
 * from step to step; forward amount and throttle are rebuilt in each one.
 */
#include "drone/QuadcopterController.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/VirtualJoystick.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>
#include <vector>

namespace tf {

namespace {

float ClampedUpdate(PID& pid, float setpoint, float actual, float dt, float limit) {
    return Mathf::Clamp(static_cast<float>(pid.Update(setpoint, actual, dt)), -limit, limit);
}

} // namespace

void QuadcopterController::AddCalculateDesiredVelocityListener(const VelocityListener& action, int priority) {
    // Lapsed entries go first, otherwise a destroyed script would still hold its priority and
    // block a replacement.
    DropLapsedListeners();
    for (const auto& [key, listener] : CalculateWorldDesiredVelocity) {
        if (listener == action) {
            Log::Info("Listener present");
            return;
        }
    }
    // The map keeps the existing entry when the key is taken, so the first holder of a priority
    // stays.
    if (!CalculateWorldDesiredVelocity.emplace(priority, action).second)
        Log::Error("Desired velocity listener priority " + std::to_string(priority) + " is already taken");
}

void QuadcopterController::RemoveCalculateDesiredVelocityListener(const VelocityListener& action) {
    // The map is keyed by priority, so the listener has to be found by comparing values.
    for (auto it = CalculateWorldDesiredVelocity.begin(); it != CalculateWorldDesiredVelocity.end(); ++it) {
        if (it->second == action) {
            CalculateWorldDesiredVelocity.erase(it);
            return;
        }
    }
    Log::Error("Desired velocity listener to remove is not registered");
}

void QuadcopterController::DropLapsedListeners() {
    std::erase_if(CalculateWorldDesiredVelocity, [](const auto& entry) { return !entry.second.alive(); });
}

float QuadcopterController::AngleSigned(const Vector3& v1, const Vector3& v2, const Vector3& n) {
    // The cross product gives the sine part and the dot product the cosine part, so the inputs
    // need no normalising. From (0, 0, 1) to (1, 0, 0) about (0, 1, 0) this is atan2(1, 0), a
    // quarter turn.
    return std::atan2(Vector3::Dot(n, Vector3::Cross(v1, v2)), Vector3::Dot(v1, v2));
}

Vector3 QuadcopterController::CalculateWorldDesiredVelocityInternal() const {
    return velocityContext.DesiredDirection() * forwardAmount + Vector3::up() * throttle;
}

void QuadcopterController::AddEngineForce(SceneObject* engine, float force) {
    Rigidbody* rb = body.get();
    if (!engine || !rb) return;
    Vector3 push = engine->transform().up() * force;
    Vector3 at = engine->transform().position();
    // Applied twice on purpose: the tuned gains expect a push of 2 x force.
    rb->AddForceAtPosition(push, at, ForceMode::VelocityChange);
    rb->AddForceAtPosition(push, at, ForceMode::VelocityChange);
}

void QuadcopterController::Awake() {
    body = gameObject()->GetComponent<Rigidbody>();
    if (!body) {
        Log::Error("Quadcopter " + gameObject()->name + " has no rigid body");
        return;
    }
    if (SceneObject* marker = centerOfMass.get())
        body->SetCenterOfMass(transform().InverseTransformPoint(marker->transform().position()));
    // The rotations of a step are built from this heading, so it needs a direction before the
    // first one.
    velocityContext.desiredDirection = Vector3::forward();
}

void QuadcopterController::FixedUpdate() {
    if (!body) return;
    float dt = Time::fixedDeltaTime();
    ApplyInternalForces(dt);
    ReadInput(dt);
}

void QuadcopterController::ReadInput(float dt) {
    // Starting from zero makes released keys stop counting. Keyboard and joystick add up: at a
    // 0.02 s step and the default speed, W gives 0.2, and W with a full stick 0.4.
    forwardAmount = 0.f;
    throttle = 0.f;
    if (Input::GetKey(KeyCode::Space)) throttle += dt * throttleSpeed;
    if (Input::GetKey(KeyCode::LeftShift)) throttle -= dt * throttleSpeed;
    if (Input::GetKey(KeyCode::W)) forwardAmount += dt * forwardSpeed;
    if (Input::GetKey(KeyCode::S)) forwardAmount -= dt * forwardSpeed;
    if (Input::GetKey(KeyCode::A)) Turn(-dt * turnSpeed);
    if (Input::GetKey(KeyCode::D)) Turn(dt * turnSpeed);

    forwardAmount += VirtualJoystick::GetAxis("Vertical") * dt * forwardSpeed;
    Turn(VirtualJoystick::GetAxis("Horizontal") * dt * turnSpeed);

    if (U) throttle += dt * throttleSpeed;
    if (D) throttle -= dt * throttleSpeed;
}

void QuadcopterController::Turn(float degrees) {
    // Positive degrees turn right (about world up); the heading keeps its length and tilt.
    velocityContext.desiredDirection =
        Quaternion::AngleAxis(degrees, Vector3::up()) * velocityContext.DesiredDirection();
}

void QuadcopterController::ApplyInternalForces(float dt) {
    Rigidbody& rb = *body.get();
    const Vector3 up = -Physics::gravity().normalized();
    // The inverse rotation takes world vectors into the heading frame, where z runs along the
    // desired heading and x sideways, whatever the body's own tilt. It is built before the
    // listeners run, so a heading they change reaches the yaw PID in this step but this frame in
    // the next.
    Quaternion heading = Quaternion::Inverse(Quaternion::LookRotation(velocityContext.DesiredDirection(), up));
    Vector3 localVelocity = heading * rb.velocity();

    // Assigned afresh each step, so what listeners added last time does not pile up.
    velocityContext.DesiredWorldVelocity = CalculateWorldDesiredVelocityInternal();
    // A listener may add or remove listeners; run the ones registered when the step began.
    std::vector<VelocityListener> listeners;
    for (const auto& [priority, listener] : CalculateWorldDesiredVelocity) listeners.push_back(listener);
    for (const VelocityListener& listener : listeners) listener(velocityContext);

    Vector3 localDesired = heading * velocityContext.DesiredWorldVelocity;
    float x = ClampedUpdate(xPid, localDesired.x, localVelocity.x, dt, maxEngineSpeed);
    float f = ClampedUpdate(sidePid, localDesired.z, localVelocity.z, dt, maxEngineSpeed);

    Transform& t = transform();
    // These angles are measured so that a setpoint of 0 gives a correcting error. Leaning forward
    // by 0.1 rad makes pitch 0.1 and the error -0.1, which with a positive gain turns the body
    // back.
    float pitch = AngleSigned(t.up(), Vector3::up(), Vector3::left());
    float roll = AngleSigned(t.up(), Vector3::up(), Vector3::back());
    float yaw = AngleSigned(t.forward(), velocityContext.DesiredDirection(), Vector3::down());
    float p = static_cast<float>(pitchPid.Update(0, pitch, dt));
    float y = static_cast<float>(yawPid.Update(0, yaw, dt));
    float r = static_cast<float>(rollPid.Update(0, roll, dt));

    if (!realisticSideAdjustment) rb.AddForce(t.right() * x, ForceMode::VelocityChange);
    rb.AddTorque(Vector3(p, y, r), ForceMode::VelocityChange);

    // Forward speed comes from tilting: the back pair pushes harder, the nose drops and the thrust
    // leans forward. For f = 3 each back engine gets 3; for f = -3 each front engine does.
    if (f > 0.f) {
        AddEngineForce(BackLeftEngine.get(), f);
        AddEngineForce(BackRightEngine.get(), f);
    } else if (f < 0.f) {
        AddEngineForce(ForwardLeftEngine.get(), -f);
        AddEngineForce(ForwardRightEngine.get(), -f);
    }

    if (realisticSideAdjustment) {
        // Both branches send a negative force, pressing down the side to move towards. For x = 2
        // the right engines each get -2, so the drone leans right.
        if (x > 0.f) {
            AddEngineForce(BackRightEngine.get(), -x);
            AddEngineForce(ForwardRightEngine.get(), -x);
        } else if (x < 0.f) {
            AddEngineForce(BackLeftEngine.get(), x);
            AddEngineForce(ForwardLeftEngine.get(), x);
        }
    }

    // The vertical output goes equally to all four engines, on top of the tilting pushes. With the
    // doubled push, u = 1 on a level drone adds 8 to the vertical velocity.
    float u = ClampedUpdate(yPid, localDesired.y, localVelocity.y, dt, maxEngineSpeed);
    AddEngineForce(BackLeftEngine.get(), u);
    AddEngineForce(ForwardLeftEngine.get(), u);
    AddEngineForce(BackRightEngine.get(), u);
    AddEngineForce(ForwardRightEngine.get(), u);
}

} // namespace tf
