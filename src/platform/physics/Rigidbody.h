#pragma once
// Rigidbody: makes an object move under gravity, forces and contacts (or, kinematic, only as it is placed).
#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace tf {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
struct RigidbodyAccess;
} // namespace detail

// How AddForce and AddTorque change the velocity in the next step (dt the fixed step, m the mass).
enum class ForceMode {
    Force,         // dv = F dt / m
    Acceleration,  // dv = F dt
    Impulse,       // dv = F / m
    VelocityChange // dv = F
};

// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// The colliders on its object and on descendants (without a body of their own) form its shape. A dynamic body
// writes its pose to the Transform after each step; a script moving the Transform teleports it. A kinematic
// body follows its Transform each step, pushes dynamic bodies and ignores forces.
class Rigidbody : public Component {
public:
    // Kilograms; values below 1e-4 are raised to it.
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematic_; }
    // Becoming kinematic stops the body; released, it starts at rest.
    void SetKinematic(bool kinematic);
    bool useGravity() const { return gravity_; }
    void SetUseGravity(bool useGravity);
    // Slow-down of linear / angular velocity: each step v *= 1 / (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Metres per second, world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Centre of mass in the body's local space (scale ignored). Computed from the colliders until a script
    // sets it; from then on it stays.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& localPoint);
    Vector3 worldCenterOfMass() const;

    // Pose of the body as simulated (the object's pose when not simulated).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to this pose in the next step (a kinematic body sweeps there, pushing what is in the way).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces add up and act in the next step; a kinematic body ignores them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Also turns the body: torque (point - world centre of mass) x force.
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    // About world axes; Force and Impulse act through the inertia, Acceleration and VelocityChange directly.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct detail::RigidbodyAccess;

    // Forces gathered since the last step.
    struct Pending {
        Vector3 force;                // N, through the mass
        Vector3 acceleration;         // m/s^2
        Vector3 deltaVelocity;        // m/s, impulses already divided by the mass
        Vector3 torque;               // N m, through the inertia
        Vector3 torqueImpulse;        // N m s, through the inertia
        Vector3 angularAcceleration;  // rad/s^2
        Vector3 angularDeltaVelocity; // rad/s
        std::optional<Vector3> movePosition;
        std::optional<Quaternion> moveRotation;
    };

    void Changed();
    // Hands the gathered forces to the simulation body (dynamic bodies, before a step of dt).
    void ApplyPendingForces(float dt);
    void ClearPendingForces();

    detail::BodyRecord* record_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool gravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> centerOfMass_;
    // Held while not simulated.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Pending pending_;
};

} // namespace tf
