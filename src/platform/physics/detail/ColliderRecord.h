#pragma once
// ColliderRecord: the simulation's side of one enabled collider.
#include "platform/engine/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/detail/BuiltShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace tf {
class Collider;
} // namespace tf

namespace tf::detail {

struct BodyRecord;

// Local pose of one object between a compound child collider and its body's object.
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool operator==(const LocalPose&) const = default;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    InstanceId id = 0;
    std::unique_ptr<BuiltShape> built;
    // The body it moves with: as a compound child (solid) or as a follower (trigger); nullptr when static.
    BodyRecord* body = nullptr;
    // Own simulation object, for static colliders and every trigger.
    std::unique_ptr<btCollisionObject> object;
    // Index in the body's compound shape, for solid colliders of a body.
    int child = -1;
    // Waiting to be (re)placed in the world at the next flush.
    bool waiting = true;
    // The object's world pose and scale the simulation was last given.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Places in the world's record list and, while it has its own object, in its watched poses.
    std::size_t slot = 0;
    std::size_t watch = 0;
    // For a compound child on a descendant object: the local poses up to the body's object.
    std::vector<LocalPose> chain;
    bool warnedStatic = false;

    // The simulation object and world transform its shape is tested with.
    const btCollisionObject* owner() const;
    btTransform worldTransform() const;
};

} // namespace tf::detail
