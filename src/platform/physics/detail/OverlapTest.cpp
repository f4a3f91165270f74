#include "platform/physics/detail/OverlapTest.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace tf::detail {
namespace {

// Records whether any contact point reaches zero distance; keeps no manifold of its own.
class TouchResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0) touching = true;
    }
    bool touching = false;
};

} // namespace

bool ShapesOverlap(btDispatcher& dispatcher, const btDispatcherInfo& info, const ShapeAt& a, const ShapeAt& b) {
    btCollisionObjectWrapper wa(nullptr, a.shape, a.owner, a.pose, -1, -1);
    btCollisionObjectWrapper wb(nullptr, b.shape, b.owner, b.pose, -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    TouchResult result(&wa, &wb);
    algorithm->processCollision(&wa, &wb, info, &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

} // namespace tf::detail
