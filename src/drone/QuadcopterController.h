#pragma once
// QuadcopterController: flies a four-engine drone body from a desired heading and velocity through six PIDs.
#include "drone/MemberAction.h"
#include "drone/PID.h"
#include "drone/VelocityContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <map>

namespace tf {

class Rigidbody;
class SceneObject;

// A script's member function that reshapes the desired velocity and heading of a step.
using VelocityListener = MemberAction<VelocityContext&>;

// Each physics step it first applies the pushes for the amounts read in the previous step, then reads the
// keyboard, the virtual joystick and the climb / descend hold buttons. Listeners registered by priority reshape
// the desired velocity and heading before the PIDs compare them with the body's motion.
class QuadcopterController : public Script {
public:
    // Scene settings.
    Ref<SceneObject> centerOfMass;       // marker of the body's centre of mass
    Ref<SceneObject> ForwardRightEngine; // engines: each pushes along its own up axis, at its position
    Ref<SceneObject> ForwardLeftEngine;
    Ref<SceneObject> BackRightEngine;
    Ref<SceneObject> BackLeftEngine;
    float throttleSpeed = 10.f;           // climb rate factor, m/s per second of input
    float turnSpeed = 10.f;               // turn rate, degrees per second
    float forwardSpeed = 10.f;            // forward rate factor, m/s per second of input
    bool realisticSideAdjustment = false; // correct sideways drift by tilting instead of a direct push
    PID yPid, xPid, sidePid;              // vertical, sideways and forward velocity
    PID yawPid, pitchPid, rollPid;        // attitude
    float maxEngineSpeed = 100.f;         // clamp of the three velocity outputs

    // Registers a listener under a unique priority; listeners run in ascending priority each step.
    // The same listener twice is refused with "Listener present"; a taken priority is refused with an error.
    // Listeners whose script was destroyed are dropped, freeing their priority.
    void AddCalculateDesiredVelocityListener(const VelocityListener& action, int priority);
    // Unregisters a listener; one that is not registered is refused with an error.
    void RemoveCalculateDesiredVelocityListener(const VelocityListener& action);

    Rigidbody* Body() const { return body.get(); }
    float TurnSpeed() const { return turnSpeed; }
    Vector3 DesiredDirection() const { return velocityContext.DesiredDirection(); }

    // Climb and descend hold buttons: press / release.
    void UpDown() { U = true; }
    void UpUp() { U = false; }
    void downDown() { D = true; }
    void downUp() { D = false; }

    // Signed angle from v1 to v2 in radians, in (-pi, pi], positive when v1 x v2 points along n.
    static float AngleSigned(const Vector3& v1, const Vector3& v2, const Vector3& n);
    // The desired velocity before listeners: heading x forward amount + world up x throttle.
    Vector3 CalculateWorldDesiredVelocityInternal() const;
    // Pushes the body at the engine along the engine's up axis, as a velocity change of 2 x force.
    void AddEngineForce(SceneObject* engine, float force);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void ApplyInternalForces(float dt);
    void ReadInput(float dt);
    void Turn(float degrees);
    void DropLapsedListeners();

    std::map<int, VelocityListener> CalculateWorldDesiredVelocity; // listeners by priority
    float forwardAmount = 0.f;
    float throttle = 0.f;
    VelocityContext velocityContext;
    Ref<Rigidbody> body;
    bool U = false;
    bool D = false;
};

} // namespace tf
