#include "platform/physics/detail/OverlapTest.h"

#include "platform/physics/detail/BoxOverlap.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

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

BoxAt Box(const ShapeAt& s) {
    const auto* box = static_cast<const btBoxShape*>(s.shape);
    return {box->getHalfExtentsWithMargin(), box->getMargin(), s.pose};
}

CapsuleAt Capsule(const ShapeAt& s) {
    const auto* capsule = static_cast<const btCapsuleShape*>(s.shape);
    return {capsule->getRadius(), capsule->getHalfHeight(), capsule->getUpAxis(), s.pose};
}

// The separating-axis answer where the pair is two boxes or a box and a capsule and the answer is clear.
std::optional<bool> ClearOverlap(const ShapeAt& a, const ShapeAt& b) {
    const int ta = a.shape->getShapeType(), tb = b.shape->getShapeType();
    if (ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) return BoxesOverlapClearly(Box(a), Box(b));
    if (ta == BOX_SHAPE_PROXYTYPE && tb == CAPSULE_SHAPE_PROXYTYPE)
        return BoxAndCapsuleOverlapClearly(Box(a), Capsule(b));
    if (ta == CAPSULE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
        return BoxAndCapsuleOverlapClearly(Box(b), Capsule(a));
    return std::nullopt;
}

} // namespace

bool ShapesOverlap(btDispatcher& dispatcher, const btDispatcherInfo& info, const ShapeAt& a, const ShapeAt& b) {
    // Most trigger pairs are boxes (and a capsule) well inside or well apart; only near-touching ones need the
    // full test.
    if (const std::optional<bool> clear = ClearOverlap(a, b)) return *clear;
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
