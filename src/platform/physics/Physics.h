#pragma once
// Physics: scene queries and settings of the current engine's physics world, for scripts.
#include "platform/physics/PhysicsWorld.h"

#include <limits>

namespace tf {

class Physics {
public:
    // Layer masks: bit n selects layer n.
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Nearest collider hit by the ray on a layer of layerMask; triggers only when asked. Each query passes
    // over the colliders of skip when one is given.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                        const Rigidbody* skip = nullptr);
    // Nearest collider met by a ball swept from origin along direction.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                           const Rigidbody* skip = nullptr);
    // Colliders touching or inside the ball.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                                                const Rigidbody* skip = nullptr);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

} // namespace tf
