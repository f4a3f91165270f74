/*
 * Turns the hits Bullet reports during a ray or sweep cast into collider records and keeps the
 * nearest one the filter accepts. Bullet asks needsCollision about a whole object first, then
 * passes each hit on it to addSingleResult. The fraction returned there limits how far along the
 * cast later hits still count.
 */
#include "platform/physics/detail/CastCallbacks.h"

namespace tf::detail {
namespace {

// The collider behind a hit: a body reports its compound child through the shape info.
ColliderRecord* Struck(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    // Without shape info the index is -1, which finds a body's collider only when the body has
    // exactly one child.
    return HitCollider(o, info ? info->m_triangleIndex : -1);
}

} // namespace

NearestRayHit::NearestRayHit(const btVector3& from, const btVector3& to, QueryFilter filter)
    : from_(from), to_(to), filter_(filter) {}

bool NearestRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar NearestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    ColliderRecord* c = Struck(result.m_collisionObject, result.m_localShapeInfo);
    // Returning the old fraction leaves the search range as it was, so a refused collider does not
    // hide one behind it.
    if (!c || !filter_.Accepts(*c)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // The fraction runs from 0 at from_ to 1 at to_: 0.25 of a ray from x 0 to x 8 gives x 2.
    point.setInterpolate3(from_, to_, result.m_hitFraction);
    return result.m_hitFraction;
}

NearestSweepHit::NearestSweepHit(QueryFilter filter) : filter_(filter) {}

bool NearestSweepHit::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar NearestSweepHit::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    ColliderRecord* c = Struck(result.m_hitCollisionObject, result.m_localShapeInfo);
    if (!c || !filter_.Accepts(*c)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    collider = c;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Bullet gives a sweep's hit point in world space despite the member's name, so it is not
    // transformed.
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
}

} // namespace tf::detail
