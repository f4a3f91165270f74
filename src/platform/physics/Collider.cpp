/*
 * Connects a collider to the physics world. Enabling registers it, and record_ then guards the
 * other calls into the world, so properties set earlier are merely stored.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace tf {

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns early and spares a refresh.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return record_ ? world_->AttachedBodyOf(*this) : nullptr; }

Bounds Collider::bounds() const {
    if (record_) return world_->BoundsOf(*this);
    return Bounds{transform().position(), Vector3::zero()};
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Of(engine());
    world_->Register(*this);
}

void Collider::OnDisable() {
    if (record_) world_->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (record_) world_->Refresh(*this);
}

} // namespace tf
