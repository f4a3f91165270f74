#pragma once
// Which pairs of simulation objects are looked at: the broadphase rule and the narrowphase dispatcher.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace tf::detail {

// Pairs worth tracking: a trigger with anything that has a body on either side (trigger messages), or
// two solids of which one is dynamic (contacts). Parts of one body never pair with each other.
class PairRule : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Runs contact generation for solid pairs only (triggers are tested after the step by the world itself), and
// keeps contact points from a fixed distance on, so a fast body is caught before it sinks into the ground.
class SolidDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

} // namespace tf::detail
