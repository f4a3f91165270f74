#pragma once
// The simulation behind PhysicsWorld: Bullet's world, our records of colliders and bodies, tracked pairs.
#include "platform/engine/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/ColliderPair.h"
#include "platform/physics/detail/ColliderRecord.h"
#include "platform/physics/detail/CollisionRules.h"
#include "platform/physics/detail/PoseWatch.h"

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <vector>

namespace tf {

class SceneObject;

namespace detail {
// Bullet's pools for contacts and pair algorithms, sized for a level's few hundred pairs instead of its
// default thousands (touching megabytes at every world's start); beyond them Bullet takes from the heap.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
} // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(Engine& engine);
    ~Impl();

    // --- attachment (WorldAttach.cpp)
    detail::ColliderRecord& Add(Collider& collider);
    void Remove(detail::ColliderRecord& record);
    // Takes the collider out of the simulation and queues it to be placed again.
    void Requeue(detail::ColliderRecord& record);
    // Places queued colliders and rebuilds the bodies they joined.
    void Flush();
    detail::BodyRecord& Add(Rigidbody& rigidbody);
    void Remove(detail::BodyRecord& record);
    // Compound shape, mass, inertia and settings from the body's colliders and Rigidbody; re-enters the world.
    void Rebuild(detail::BodyRecord& record);
    void ApplyDamping(detail::BodyRecord& record);

    // --- poses (WorldSync.cpp)
    void BeforeStep(float dt);
    void AfterStep();

    // --- messages (WorldMessages.cpp)
    void SendMessages();

    // --- queries (WorldQueries.cpp)
    void ForEachCollider(const btCollisionObject* object, const std::function<void(detail::ColliderRecord&)>& f);

    Engine& engine;
    btDefaultCollisionConfiguration configuration{detail::SmallPools()};
    detail::SolidDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    detail::PairRule pairRule;
    // Stands for static ground where a Bullet body is needed (under vehicle wheels).
    btRigidBody fixedBody{0.f, nullptr, nullptr};

    std::vector<std::unique_ptr<detail::BodyRecord>> bodies;
    // Every record, in no particular order (removal swaps the last one in).
    std::vector<std::unique_ptr<detail::ColliderRecord>> colliders;
    // The records with an object of their own, kept together so the per-step move check stays cheap.
    std::vector<detail::PoseWatch> watched;
    std::vector<detail::ColliderRecord*> queued;
    // Pairs overlapping (triggers) or touching (contacts) after the last step, sorted.
    std::vector<detail::ColliderPair> triggerPairs;
    std::vector<detail::ColliderPair> contactPairs;
    // The last exact overlap test of each trigger pair that was near enough to be tested, sorted by ids.
    struct OverlapMemo {
        InstanceId a = 0, b = 0;
        const btCollisionShape* shapeA = nullptr;
        const btCollisionShape* shapeB = nullptr;
        btTransform poseA, poseB;
        btVector3 minA, maxA, minB, maxB;
        bool overlap = false;
    };
    std::vector<OverlapMemo> overlapMemo;
    std::uint64_t nextSerial = 1;
    // The step length damping was last worked out for.
    float dampingStep = 0.f;

private:
    void Place(detail::ColliderRecord& record, std::vector<detail::BodyRecord*>& grown);
    // A collider's own object joins or leaves the simulation.
    void Enter(detail::ColliderRecord& record, std::unique_ptr<btCollisionObject> object);
    void Leave(detail::ColliderRecord& record);
    // Takes the collider out of the simulation; a body it was part of is rebuilt without it.
    void Detach(detail::ColliderRecord& record);
    void DropPairsOf(InstanceId collider);
    void SyncStandalone(detail::ColliderRecord& record, std::vector<detail::ColliderRecord*>& rescaled);
    void SyncBody(detail::BodyRecord& record, float dt);
    bool ChildrenMoved(const detail::BodyRecord& record) const;
    void WriteBack(detail::BodyRecord& record);

    struct TriggerMessage;
    struct ContactMessage;
    std::vector<detail::ColliderPair> FindTriggerOverlaps();
    void FindNewContacts(std::vector<ContactMessage>& out);
    void Deliver(const TriggerMessage& m);
    void Deliver(const ContactMessage& m);
};

} // namespace tf
