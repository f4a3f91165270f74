#pragma once
// BuiltShape: a collider's shape as the simulation holds it.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>
#include <vector>

namespace tf::detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // Placement of the shape in the collider's frame (a heightfield is centred on its own box).
    btTransform offset = btTransform::getIdentity();
    // Samples a heightfield shape reads from; kept here so they live as long as the shape.
    std::vector<float> heights;
    // For the automatic centre of mass of a body with several colliders.
    float volume = 0.f;
    // Concave ground (plane, heightfield) is always static.
    bool staticOnly = false;
};

} // namespace tf::detail
