/*
 * Keeps a rigid body's settings and gathers its forces. While record_ is set, velocity and pose
 * are read from the Bullet body; otherwise they come from the fields here and the Transform.
 * Setters store their value and call Changed, which has the world refresh a registered body.
 * AddForce and AddTorque only add to pending_, and ApplyPendingForces hands the sums to Bullet
 * before a step.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/BulletMath.h"

#include <algorithm>

namespace tf {
namespace {

// Lightest mass a body may have, kilograms.
constexpr float kMinMass = 1e-4f;

bool IsZero(const Vector3& v) { return v.x == 0.f && v.y == 0.f && v.z == 0.f; }

} // namespace

using detail::FromBullet;
using detail::ToBullet;

void Rigidbody::SetMass(float mass) {
    // The lower bound keeps the division by mass_ in AddForce away from zero.
    mass_ = std::max(mass, kMinMass);
    Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Without this return, setting the same value again would stop a moving body.
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    velocity_ = angularVelocity_ = Vector3::zero();
    // Forces gathered while dynamic must not act after a later release; a requested move survives.
    ClearPendingForces();
    if (record_) {
        record_->body->setLinearVelocity(btVector3(0, 0, 0));
        record_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (gravity_ == useGravity) return;
    gravity_ = useGravity;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

Vector3 Rigidbody::velocity() const { return record_ ? FromBullet(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (kinematic_) return;
    if (!record_) {
        velocity_ = v;
        return;
    }
    // The linear factor scales each axis: (3, 2, 1) with factor (1, 0, 1) becomes (3, 0, 1).
    // Setting a velocity does not wake a Bullet body, hence the activate call.
    record_->body->setLinearVelocity(ToBullet(v) * record_->body->getLinearFactor());
    record_->body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBullet(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (kinematic_) return;
    if (!record_) {
        angularVelocity_ = w;
        return;
    }
    record_->body->setAngularVelocity(ToBullet(w) * record_->body->getAngularFactor());
    record_->body->activate();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Velocity of the centre plus w x r: turning at (0, 1, 0), a point at (2, 0, 0) from the
    // centre adds (0, 0, -2).
    if (!record_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
    const btRigidBody& b = *record_->body;
    return FromBullet(b.getVelocityInLocalPoint(ToBullet(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::centerOfMass() const {
    // A value set by a script wins over the one in the record.
    if (centerOfMass_) return *centerOfMass_;
    return record_ ? record_->centerOfMass : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& localPoint) {
    centerOfMass_ = localPoint;
    Changed();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (record_) return FromBullet(record_->body->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    if (!record_) return transform().position();
    const btTransform& frame = record_->body->getWorldTransform();
    // Bullet's frame sits at the centre of mass, so the object's origin lies back by the rotated
    // centre: an unrotated frame at (0, 5, 0) with centre (0, 1, 0) gives (0, 4, 0).
    return FromBullet(frame.getOrigin()) - rotation() * record_->centerOfMass;
}

Quaternion Rigidbody::rotation() const {
    return record_ ? FromBullet(record_->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // A simulated body only notes the target here, and a second call before it is used replaces
    // the first.
    if (record_) pending_.movePosition = position;
    else transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (record_) pending_.moveRotation = rotation.normalized();
    else transform().SetRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force: pending_.force += force; break;
    case ForceMode::Acceleration: pending_.acceleration += force; break;
    // Divided at once, so the mass at the time of the call counts: an impulse of 10 on mass 2 adds
    // 5 m/s even if SetMass follows.
    case ForceMode::Impulse: pending_.deltaVelocity += force / mass_; break;
    case ForceMode::VelocityChange: pending_.deltaVelocity += force; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (kinematic_) return;
    AddForce(force, mode);
    // The arm is measured from the centre of mass now, not at the step: force (0, 0, 3) at arm (2,
    // 0, 0) gives torque (0, -6, 0).
    AddTorque(Vector3::Cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force: pending_.torque += torque; break;
    // Kept apart from angularDeltaVelocity because Bullet still has to put it through the inertia.
    case ForceMode::Impulse: pending_.torqueImpulse += torque; break;
    case ForceMode::Acceleration: pending_.angularAcceleration += torque; break;
    case ForceMode::VelocityChange: pending_.angularDeltaVelocity += torque; break;
    }
}

bool Rigidbody::IsSleeping() const { return record_ && record_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    // The true forces activation, which Bullet otherwise skips for static and kinematic bodies.
    if (record_) record_->body->activate(true);
}

void Rigidbody::OnEnable() {
    world_ = &PhysicsWorld::Of(engine());
    world_->Register(*this);
}

void Rigidbody::OnDisable() {
    if (record_) world_->Unregister(*this);
}

void Rigidbody::Changed() {
    if (record_) world_->Refresh(*this);
}

void Rigidbody::ApplyPendingForces(float dt) {
    btRigidBody& b = *record_->body;
    Pending& p = pending_;
    // Bullet divides the force by the mass, so an acceleration is multiplied by it first: 3 m/s^2
    // on mass 2 goes in as 6 N.
    const Vector3 force = p.force + p.acceleration * mass_;
    // Bypasses the inertia by becoming a change of turning speed: 10 rad/s^2 over a 0.02 s step is
    // 0.2 rad/s.
    const Vector3 angularStep = p.angularAcceleration * dt + p.angularDeltaVelocity;
    // With nothing to apply, the body is not activated, so a resting one can stay asleep.
    if (IsZero(force) && IsZero(p.deltaVelocity) && IsZero(p.torque) && IsZero(p.torqueImpulse) && IsZero(angularStep))
        return;
    // Force and torque are integrated over the step by the simulation; the rest change velocity at once.
    b.applyCentralForce(ToBullet(force));
    b.applyTorque(ToBullet(p.torque));
    b.setLinearVelocity(b.getLinearVelocity() + ToBullet(p.deltaVelocity) * b.getLinearFactor());
    b.applyTorqueImpulse(ToBullet(p.torqueImpulse));
    b.setAngularVelocity(b.getAngularVelocity() + ToBullet(angularStep) * b.getAngularFactor());
    b.activate();
    ClearPendingForces();
}

void Rigidbody::ClearPendingForces() {
    // The pose targets are carried over the reset, as clearing forces must not cancel a move still
    // waiting.
    auto move = pending_.movePosition;
    auto turn = pending_.moveRotation;
    pending_ = Pending{};
    pending_.movePosition = move;
    pending_.moveRotation = turn;
}

} // namespace tf
