/*
 * Each object serves one cast and is read after it: collider stays nullptr when nothing was
 * accepted, and point and normal mean something only when it is set.
 */
#pragma once
// Result gatherers for ray and sweep casts: the nearest accepted collider.
#include "platform/physics/detail/QueryFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace tf::detail {

class NearestRayHit : public btCollisionWorld::RayResultCallback {
public:
    NearestRayHit(const btVector3& from, const btVector3& to, QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    ColliderRecord* collider = nullptr;
    btVector3 point;
    btVector3 normal;

private:
    // The ends of the ray are kept because Bullet's ray result carries a fraction but no hit
    // point.
    btVector3 from_, to_;
    QueryFilter filter_;
};

class NearestSweepHit : public btCollisionWorld::ConvexResultCallback {
public:
    explicit NearestSweepHit(QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    ColliderRecord* collider = nullptr;
    btVector3 point;
    btVector3 normal;

private:
    QueryFilter filter_;
};

} // namespace tf::detail
