#pragma once
// BodyRecord: the simulation's side of one enabled rigid body.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btActionInterface.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {
class Rigidbody;
} // namespace tf

namespace tf::detail {

struct ColliderRecord;

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // Solid colliders, in compound order.
    std::vector<ColliderRecord*> children;
    // Trigger colliders moving with the body.
    std::vector<ColliderRecord*> followers;
    // Centre of mass in use, body-local, unscaled; inertia about it.
    Vector3 centerOfMass;
    btVector3 inertia{1, 1, 1};
    // World scale of the body's object the compound was built for.
    Vector3 scale;
    // The object's pose as last written to (or read from) its Transform; a difference means a script moved it.
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    // Linear velocity at the start of the last step, for collision reports.
    Vector3 velocityBeforeStep;
    // Actions (vehicles) run before each step while this body is simulated.
    std::vector<btActionInterface*> actions;
    // Identity of this simulation body; a new record gets a new serial.
    std::uint64_t serial = 0;
    bool inWorld = false;
    // Kept awake (a vehicle's chassis must answer its engine at rest).
    bool neverSleeps = false;
};

} // namespace tf::detail
