#pragma once
// Bullet-level access for the platform packages that extend the simulation (vehicles, characters).
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

#include <BulletDynamics/Dynamics/btActionInterface.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>

namespace tf::detail {

struct RigidbodyAccess {
    // The simulation body while the Rigidbody is simulated, else nullptr.
    static btRigidBody* Body(const Rigidbody& rb);
    // Identity of the simulation body: it changes whenever the body is made anew (re-enabled).
    static std::uint64_t Serial(const Rigidbody& rb);
    // The body never falls asleep (it must answer an engine at rest).
    static void KeepAwake(Rigidbody& rb);
    // Runs the action at the start of every step while the body is simulated (after forces, before the
    // simulation moves anything), so its impulses and gravity land in the same step; dropped with the body.
    static void AttachAction(Rigidbody& rb, btActionInterface& action);
    // Takes the action out if it is still attached; safe after the body left.
    static void DetachAction(Rigidbody& rb, btActionInterface& action);
};

struct WorldAccess {
    // Nearest solid collider along the ray, skipping the colliders of one body; triggers are never hit.
    static bool RaycastSkipping(PhysicsWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                                RaycastHit& hit, const Rigidbody* skip);
    // The same during a step (for actions): the body struck, the world's fixed body for static ground, or
    // nullptr when nothing is hit.
    static btRigidBody* CastSolidRay(PhysicsWorld& world, const btVector3& from, const btVector3& to,
                                     const btCollisionObject* skip, btVector3& point, btVector3& normal,
                                     btScalar& fraction);
};

} // namespace tf::detail
