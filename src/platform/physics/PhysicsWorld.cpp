/*
 * Runs the fixed step and passes registrations and look-ups to Impl, which holds the Bullet world
 * and the bodies. A component's record_ links it to its simulated side, and Refresh reports later
 * changes. Collider changes are queued, so the look-ups here call Flush before they read a record.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldState.h"

namespace tf {

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* w = engine.GetModule<PhysicsWorld>()) return *w;
    return engine.AddModule<PhysicsWorld>(engine);
}

Vector3 PhysicsWorld::gravity() const { return detail::FromBullet(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    impl_->world.setGravity(detail::ToBullet(gravity));
    // A sleeping body would not react to the new gravity, so each dynamic body that uses gravity
    // is given the value and woken.
    for (auto& b : impl_->bodies)
        if (b->rigidbody->useGravity() && !b->rigidbody->isKinematic()) {
            b->body->setGravity(detail::ToBullet(gravity));
            b->body->activate();
        }
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    Impl& s = *impl_;
    s.BeforeStep(fixedDeltaTime);
    // Exactly one step of the fixed length: no sub-stepping, no interpolation.
    s.world.stepSimulation(fixedDeltaTime, 0);
    s.AfterStep();
    // Comes last, so scripts react to a finished step and not in the middle of stepSimulation.
    s.SendMessages();
}

void PhysicsWorld::Register(Collider& collider) { collider.record_ = &impl_->Add(collider); }

void PhysicsWorld::Unregister(Collider& collider) {
    impl_->Remove(*collider.record_);
    // A null record_ is how AttachedBodyOf and BoundsOf recognise an unregistered collider.
    collider.record_ = nullptr;
}

void PhysicsWorld::Refresh(Collider& collider) { impl_->Requeue(*collider.record_); }

Rigidbody* PhysicsWorld::AttachedBodyOf(const Collider& collider) {
    impl_->Flush();
    const detail::ColliderRecord* r = collider.record_;
    return r && r->body ? r->body->rigidbody : nullptr;
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
    impl_->Flush();
    const detail::ColliderRecord* r = collider.record_;
    // Without a record or an owner there is no shape to measure, so the box has no size and sits
    // at the Transform's position.
    if (!r || !r->owner()) return Bounds{collider.transform().position(), Vector3::zero()};
    btVector3 lo, hi;
    r->built->shape->getAabb(r->worldTransform(), lo, hi);
    // Bounds takes a centre and half sizes: corners at 0 and 4 on an axis give centre 2 and half
    // size 2.
    return Bounds{detail::FromBullet((lo + hi) * 0.5f), detail::FromBullet((hi - lo) * 0.5f)};
}

void PhysicsWorld::Register(Rigidbody& body) { impl_->Add(body); }

void PhysicsWorld::Unregister(Rigidbody& body) { impl_->Remove(*body.record_); }

void PhysicsWorld::Refresh(Rigidbody& body) { impl_->Rebuild(*body.record_); }

} // namespace tf
