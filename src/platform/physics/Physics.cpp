/*
 * Forwards each call to the physics world of the engine that Engine::Get returns at that moment,
 * so no world is held between calls. PhysicsWorld::Of adds the module when the engine has none, so
 * even a query or a gravity read can create the world.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"

namespace tf {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, QueryTriggerInteraction triggers, const Rigidbody* skip) {
    return PhysicsWorld::Of(Engine::Get()).Raycast(origin, direction, maxDistance, hit, layerMask, triggers, skip);
}

// Takes hit before maxDistance, the reverse of Raycast, because the distance has a default here.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers, const Rigidbody* skip) {
    return PhysicsWorld::Of(Engine::Get())
        .SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers, skip);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers, const Rigidbody* skip) {
    return PhysicsWorld::Of(Engine::Get()).OverlapSphere(center, radius, layerMask, triggers, skip);
}

Vector3 Physics::gravity() { return PhysicsWorld::Of(Engine::Get()).gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Of(Engine::Get()).SetGravity(gravity); }

} // namespace tf
