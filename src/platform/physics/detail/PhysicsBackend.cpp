/*
 * Gives other packages direct access to simulation bodies and to ray casts against solid
 * colliders. The Rigidbody calls go through its record; without one they return null or zero, or
 * do nothing. Both casts share SolidRay, but only RaycastSkipping flushes waiting colliders first,
 * while CastSolidRay takes the world as it stands in the middle of a step.
 */
#include "platform/physics/detail/PhysicsBackend.h"

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/CastCallbacks.h"
#include "platform/physics/detail/WorldState.h"

namespace tf::detail {

btRigidBody* RigidbodyAccess::Body(const Rigidbody& rb) { return rb.record_ ? rb.record_->body.get() : nullptr; }

std::uint64_t RigidbodyAccess::Serial(const Rigidbody& rb) { return rb.record_ ? rb.record_->serial : 0; }

void RigidbodyAccess::KeepAwake(Rigidbody& rb) {
    if (!rb.record_) return;
    // Rebuild reads this flag; without it the next rebuild would let the body fall asleep again.
    rb.record_->neverSleeps = true;
    rb.record_->body->forceActivationState(DISABLE_DEACTIVATION);
}

void RigidbodyAccess::AttachAction(Rigidbody& rb, btActionInterface& action) {
    if (!rb.record_) return;
    rb.record_->actions.push_back(&action);
}

void RigidbodyAccess::DetachAction(Rigidbody& rb, btActionInterface& action) {
    if (!rb.record_) return;
    auto& actions = rb.record_->actions;
    std::erase(actions, &action);
}

namespace {

NearestRayHit SolidRay(PhysicsWorld::Impl& s, const btVector3& from, const btVector3& to,
                       const btCollisionObject* skip) {
    // The mask ~0 accepts every layer, and false leaves triggers out.
    NearestRayHit result(from, to, QueryFilter{~0, false, skip});
    s.world.rayTest(from, to, result);
    return result;
}

} // namespace

bool WorldAccess::RaycastSkipping(PhysicsWorld& world, const Vector3& origin, const Vector3& direction,
                                  float maxDistance, RaycastHit& hit, const Rigidbody* skip) {
    Vector3 unit = direction.normalized();
    // Written as a negated test so that a NaN distance is refused along with zero and negative
    // ones.
    if (unit.sqrMagnitude() == 0.f || !(maxDistance > 0.f)) return false;
    PhysicsWorld::Impl& s = *world.impl_;
    s.Flush();
    NearestRayHit result = SolidRay(s, ToBullet(origin), ToBullet(origin + unit * maxDistance),
                                    skip ? RigidbodyAccess::Body(*skip) : nullptr);
    if (!result.collider) return false;
    hit.point = FromBullet(result.point);
    hit.normal = FromBullet(result.normal).normalized();
    // The ray is exactly maxDistance long because unit has length 1: fraction 0.25 of 20 m is 5 m.
    hit.distance = static_cast<float>(result.m_closestHitFraction) * maxDistance;
    hit.collider = result.collider->collider;
    return true;
}

btRigidBody* WorldAccess::CastSolidRay(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                                       const btCollisionObject* skip, btVector3& point, btVector3& normal,
                                       btScalar& fraction) {
    PhysicsWorld::Impl& s = *world.impl_;
    NearestRayHit result = SolidRay(s, from, to, skip);
    if (!result.collider) return nullptr;
    point = result.point;
    normal = result.normal.normalized();
    fraction = result.m_closestHitFraction;
    return result.collider->body ? result.collider->body->body.get() : &s.fixedBody;
}

} // namespace tf::detail
