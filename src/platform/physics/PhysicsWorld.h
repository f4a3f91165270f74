#pragma once
// PhysicsWorld: the engine module that simulates bodies and colliders in the fixed step, sends trigger and
// collision messages after it, and answers casts. The first collider or rigid body creates it.
#include "platform/engine/EngineModule.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace tf {

class Collider;
class Engine;
class Rigidbody;
namespace detail {
struct RigidbodyAccess;
struct WorldAccess;
} // namespace detail

// Whether a cast or overlap query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

// One fixed step: bodies and static colliders take their poses from moved Transforms, gathered forces apply,
// the simulation advances by exactly the fixed step (so a fixed step sequence always gives the same result),
// dynamic bodies write their poses back, then messages go out: trigger enter / stay / exit per collider pair,
// collision enter per new contact.
class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    // The engine's world, created on first use.
    static PhysicsWorld& Of(Engine& engine);

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    // Every query passes over the colliders of skip (a body looking around itself) when one is given.
    // Nearest collider on a layer of layerMask along the ray; direction need not be of unit length.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 int layerMask = ~0, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                 const Rigidbody* skip = nullptr);
    // A ball of radius swept from origin along direction; distance is how far its centre travelled.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                    int layerMask = ~0, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                    const Rigidbody* skip = nullptr);
    // Colliders touching or inside the ball.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = ~0,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                                         const Rigidbody* skip = nullptr);

    void PhysicsStep(float fixedDeltaTime) override;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    friend struct detail::RigidbodyAccess;
    friend struct detail::WorldAccess;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // The collider's shape, centre or trigger flag changed.
    void Refresh(Collider& collider);
    Rigidbody* AttachedBodyOf(const Collider& collider);
    Bounds BoundsOf(const Collider& collider);

    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A setting that shapes the simulated body changed (mass, kinematic, centre of mass, ...).
    void Refresh(Rigidbody& body);

    std::unique_ptr<Impl> impl_;
};

} // namespace tf
