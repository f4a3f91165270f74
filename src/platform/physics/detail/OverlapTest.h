#pragma once
// Exact overlap of two shapes at given poses, for trigger tracking and overlap queries.
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace tf::detail {

// One side of a test: the shape, its world pose and the simulation object it belongs to.
struct ShapeAt {
    const btCollisionShape* shape;
    btTransform pose;
    const btCollisionObject* owner;
};

// True when the shapes touch or interpenetrate.
bool ShapesOverlap(btDispatcher& dispatcher, const btDispatcherInfo& info, const ShapeAt& a, const ShapeAt& b);

} // namespace tf::detail
