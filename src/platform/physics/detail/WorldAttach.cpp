// Joining and leaving the simulation: collider records, body records and compound shapes.
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ObjectTags.h"
#include "platform/physics/detail/Poses.h"
#include "platform/physics/detail/WorldState.h"

#include <algorithm>
#include <cmath>

namespace tf {

using detail::BodyRecord;
using detail::ColliderRecord;

namespace {

// Friction of every surface (no materials yet).
constexpr float kFriction = 0.6f;
// Below these speeds (m/s, rad/s) for a while, a body falls asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Compounds with more children than this keep a box tree for their children.
constexpr size_t kCompoundTreeChildren = 4;

// The body a collider moves with: the nearest Rigidbody on its object or an ancestor, if simulated.
BodyRecord* NearestBody(const Collider& c, const std::function<BodyRecord*(const Rigidbody&)>& recordOf) {
    // The first Rigidbody met ends the search even when recordOf returns nullptr for it, so a body
    // further up is not tried.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (const auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return recordOf(*rb);
    return nullptr;
}

// Local poses from one object up to, but not including, the other: two levels below gives two
// entries, the same object gives none.
std::vector<detail::LocalPose> ChainBetween(const Transform& from, const Transform& to) {
    std::vector<detail::LocalPose> chain;
    for (const Transform* t = &from; t && t != &to; t = t->parent())
        chain.push_back({t->localPosition(), t->localRotation(), t->localScale()});
    return chain;
}

// Bullet's damping d satisfies (1 - d)^dt = 1 / (1 + drag dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    // Drag 1 with a 0.02 s step gives 1 - 1.02^-50, about 0.63, which divides the velocity by 1.02
    // each step.
    return 1.f - std::pow(1.f + drag * dt, -1.f / dt);
}

// Inertia of the compound about its centre of mass: each child's own inertia (its share of the mass by volume)
// turned into the body frame, plus its offset (parallel axes).
btVector3 CompoundInertia(const btCompoundShape& compound, const std::vector<ColliderRecord*>& children, float mass) {
    // A body without colliders still needs inertia, as Bullet does not turn a body about an axis
    // whose inertia is zero. A mass of 10 gives 1 on each axis.
    if (children.empty()) return btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
    float volume = 0.f;
    for (const ColliderRecord* c : children) volume += c->built->volume;
    btVector3 inertia(0, 0, 0);
    for (size_t i = 0; i < children.size(); ++i) {
        // Volumes 1 and 3 split 8 kg into 2 and 6; with no volume at all, each child gets an equal
        // part.
        float share = volume > 0.f ? mass * children[i]->built->volume / volume : mass / children.size();
        btVector3 own;
        children[i]->built->shape->calculateLocalInertia(share, own);
        const btTransform& local = compound.getChildTransform(static_cast<int>(i));
        const btMatrix3x3& r = local.getBasis();
        btVector3 d = local.getOrigin();
        for (int k = 0; k < 3; ++k) {
            // Only the diagonal of the turned inertia is worked out, because Bullet takes a body's
            // local inertia as three values.
            btScalar turned = r[k][0] * r[k][0] * own[0] + r[k][1] * r[k][1] * own[1] + r[k][2] * r[k][2] * own[2];
            // The bracket is the squared distance from axis k: an offset of (3, 4, 0) adds 16, 9
            // and 25 times the share.
            inertia[k] += turned + share * (d.length2() - d[k] * d[k]);
        }
    }
    return inertia;
}

} // namespace

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
    // A box landing on a plane gets its whole face of contact points at once, not a corner a step.
    configuration.setPlaneConvexMultipointIterations();
    // This replaces Bullet's own group and mask test, so the filter groups passed when objects are
    // added do not decide which pairs form.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairRule);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static objects keep their boxes until we move them; only active bodies are refreshed each step.
    world.setForceUpdateAllAabbs(false);
}

// Objects leave while their records still own them, because Bullet holds plain pointers. Triggers
// need Leave, since the world's object list does not contain them.
PhysicsWorld::Impl::~Impl() {
    for (auto& c : colliders)
        if (c->object) Leave(*c);
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
}

// ---------------------------------------------------------------------------------------------
// Colliders

ColliderRecord& PhysicsWorld::Impl::Add(Collider& collider) {
    // This only queues the collider; shape and object are made at the next Flush. The record sits
    // behind a unique_ptr, so its address holds while the list grows or is reordered.
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.GetInstanceID();
    record->slot = colliders.size();
    ColliderRecord& r = *record;
    colliders.push_back(std::move(record));
    queued.push_back(&r);
    return r;
}

// The record dies at the end of this call, so the body, the world, the queue and the pairs must
// all let go of it first.
void PhysicsWorld::Impl::Remove(ColliderRecord& record) {
    Detach(record);
    std::erase(queued, &record);
    DropPairsOf(record.id);
    const std::size_t slot = record.slot;
    if (slot + 1 != colliders.size()) {
        // The last record fills the gap: removing slot 1 of four moves record 3 into slot 1, and
        // its stored slot must follow.
        std::swap(colliders[slot], colliders.back());
        colliders[slot]->slot = slot;
    }
    colliders.pop_back();
}

// Takes the collider out at once and has it placed afresh at the next Flush. The waiting flag
// keeps a record from being queued twice.
void PhysicsWorld::Impl::Requeue(ColliderRecord& record) {
    Detach(record);
    if (!record.waiting) {
        record.waiting = true;
        queued.push_back(&record);
    }
}

// Undoes Place for any of its roles, and does nothing for a record with neither object nor body.
// The built shape is kept, but after this no object or compound uses it, so Place may replace it.
void PhysicsWorld::Impl::Detach(ColliderRecord& record) {
    BodyRecord* body = std::exchange(record.body, nullptr);
    if (record.object) {
        Leave(record);
        if (body) std::erase(body->followers, &record);
    } else if (body) {
        std::erase(body->children, &record);
        record.child = -1;
        // Later children have moved down one index, so the compound must be made again to match
        // the list.
        Rebuild(*body);
    }
}

// Pairs hold raw record pointers and must not outlive the record. Requeue keeps them, since there
// the record lives on.
void PhysicsWorld::Impl::DropPairsOf(InstanceId collider) {
    std::erase_if(triggerPairs, [&](const detail::ColliderPair& p) { return p.Has(collider); });
    std::erase_if(contactPairs, [&](const detail::ColliderPair& p) { return p.Has(collider); });
}

void PhysicsWorld::Impl::Flush() {
    if (queued.empty()) return;
    // Bodies that gain children are gathered and rebuilt once at the end, so five colliders
    // joining one body cost one Rebuild. Swapping the queue out first lets new entries collect in
    // a fresh list meanwhile.
    std::vector<ColliderRecord*> list;
    list.swap(queued);
    std::vector<BodyRecord*> grown;
    for (ColliderRecord* r : list)
        if (r->waiting) Place(*r, grown);
    for (BodyRecord* b : grown) Rebuild(*b);
}

// Gives a detached collider one of three roles: a solid child in a body's compound, a trigger with
// its own object that follows a body, or an object of its own without a body.
void PhysicsWorld::Impl::Place(ColliderRecord& r, std::vector<BodyRecord*>& grown) {
    Collider& c = *r.collider;
    const Transform& t = c.transform();
    r.waiting = false;
    r.position = t.position();
    r.rotation = t.rotation();
    r.scale = t.lossyScale();
    r.built = c.BuildShape(r.scale);
    // The waiting flag is already cleared, so the collider stays out of the simulation until it is
    // requeued.
    if (!r.built->shape) return; // nothing to simulate yet (a heightfield without heights)

    BodyRecord* body = NearestBody(c, [](const Rigidbody& rb) { return rb.record_; });
    if (body && r.built->staticOnly) {
        if (!r.warnedStatic) {
            Log::Error("Collider on '" + c.gameObject()->name +
                       "' is static ground and does not move with a Rigidbody");
            r.warnedStatic = true;
        }
        // The ground is still simulated, but as a static object that ignores the body.
        body = nullptr;
    }
    r.body = body;
    // A solid child gets no object of its own; its index and compound entry come from the Rebuild
    // that Flush runs for the grown bodies.
    if (body && !c.isTrigger()) {
        body->children.push_back(&r);
        if (std::find(grown.begin(), grown.end(), body) == grown.end()) grown.push_back(body);
        return;
    }

    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(r.built->shape.get());
    object->setWorldTransform(detail::ShapeFrame(c, *r.built, r.position, r.rotation, r.scale));
    object->setFriction(kFriction);
    int flags = 0;
    if (c.isTrigger()) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        flags |= detail::kTriggerFlag;
    }
    if (body) {
        flags |= detail::kHasBodyFlag;
        body->followers.push_back(&r);
    }
    detail::TagObject(*object, detail::ObjectKind::Collider, &r, flags);
    // Not refreshed by the world each step: its box moves when we move it.
    object->setActivationState(ISLAND_SLEEPING);
    Enter(r, std::move(object));
}

void PhysicsWorld::Impl::Enter(ColliderRecord& r, std::unique_ptr<btCollisionObject> object) {
    btCollisionObject& o = *object;
    // The object must be tagged and r.body set before this point: the flags choose the route here,
    // and the pair rule reads both once the object is in the broadphase.
    if (detail::FlagsOf(&o) & detail::kTriggerFlag) {
        // A trigger only needs its broadphase box: kept out of the world's object list, it costs nothing in the
        // world's passes over every object each step (boxes, islands), however many a field holds.
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        o.setBroadphaseHandle(broadphase.createProxy(lo, hi, o.getCollisionShape()->getShapeType(), &o,
                                                     btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter,
                                                     &dispatcher));
    } else {
        world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    }
    r.object = std::move(object);
    // Taken before the push, so it is the index of the new entry.
    r.watch = watched.size();
    watched.push_back({&r.collider->transform(), 0, &r});
}

void PhysicsWorld::Impl::Leave(ColliderRecord& r) {
    btCollisionObject& o = *r.object;
    // The flags must be the ones Enter saw, so that the object leaves by the way it came in.
    if (detail::FlagsOf(&o) & detail::kTriggerFlag) {
        btBroadphaseProxy* proxy = o.getBroadphaseHandle();
        // Cached pairs point at the proxy, so they have to go before it is destroyed.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        broadphase.destroyProxy(proxy, &dispatcher);
        o.setBroadphaseHandle(nullptr);
    } else {
        world.removeCollisionObject(&o);
    }
    r.object.reset();
    const std::size_t at = r.watch;
    // The last watch fills the gap and its record learns the new index; the last entry itself is
    // simply popped.
    if (at + 1 != watched.size()) {
        watched[at] = watched.back();
        watched[at].record->watch = at;
    }
    watched.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Bodies

BodyRecord& PhysicsWorld::Impl::Add(Rigidbody& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.rigidbody = &rigidbody;
    b.serial = nextSerial++;
    b.compound = std::make_unique<btCompoundShape>();
    // Bullet gets an empty compound until Rebuild makes the real one, and no motion state, so
    // poses are set directly on the body.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, b.compound.get());
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    bodies.push_back(std::move(record));
    rigidbody.record_ = &b;

    // Colliders below that now move with this body leave their old place.
    for (Collider* c : rigidbody.gameObject()->GetComponentsInChildren<Collider>())
        if (c->record_ && NearestBody(*c, [&](const Rigidbody& rb) { return &rb == &rigidbody ? &b : nullptr; }))
            Requeue(*c->record_);
    // The colliders above were only queued, so this enters a body without children; the next Flush
    // rebuilds it with them.
    Rebuild(b);
    if (!rigidbody.isKinematic()) {
        // Remove stores the velocities here, so a body that leaves and comes back goes on moving.
        // A kinematic one keeps the zero that Rebuild gave it.
        b.body->setLinearVelocity(detail::ToBullet(rigidbody.velocity_));
        b.body->setAngularVelocity(detail::ToBullet(rigidbody.angularVelocity_));
    }
    return b;
}

void PhysicsWorld::Impl::Remove(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    rb.velocity_ = detail::FromBullet(b.body->getLinearVelocity());
    rb.angularVelocity_ = detail::FromBullet(b.body->getAngularVelocity());
    b.actions.clear();
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
    // Its colliders become static or join a body further up.
    std::vector<ColliderRecord*> members = b.children;
    members.insert(members.end(), b.followers.begin(), b.followers.end());
    // With the lists empty and each collider's body cleared, Requeue does not rebuild this body
    // once per collider.
    b.children.clear();
    b.followers.clear();
    for (ColliderRecord* c : members) {
        c->body = nullptr;
        c->child = -1;
        Requeue(*c);
    }
    // Cleared so that the next Flush cannot place colliders on the record destroyed below.
    rb.record_ = nullptr;
    std::erase_if(bodies, [&](const auto& p) { return p.get() == &b; });
}

// Makes the body's compound, mass and settings again from its components and current Transforms.
// It is out of the world meanwhile, so the box and contacts of the old shape are dropped. A
// dynamic body keeps its velocity.
void PhysicsWorld::Impl::Rebuild(BodyRecord& b) {
    btRigidBody& body = *b.body;
    if (b.inWorld) world.removeRigidBody(&body);
    b.inWorld = false;

    Rigidbody& rb = *b.rigidbody;
    const Transform& t = rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    b.scale = t.lossyScale();

    // Shape frames first: the automatic centre of mass is their volume-weighted centroid.
    std::vector<btTransform> frames;
    Vector3 centroid;
    float volume = 0.f;
    for (ColliderRecord* c : b.children) {
        const Transform& ct = c->collider->transform();
        c->position = ct.position();
        c->rotation = ct.rotation();
        c->scale = ct.lossyScale();
        c->chain = ChainBetween(ct, t);
        frames.push_back(detail::ShapeFrame(*c->collider, *c->built, c->position, c->rotation, c->scale));
        // The shape's origin is measured in the frame of the body's object, without scale, because
        // centerOfMass is given in that frame.
        Vector3 local = Quaternion::Inverse(rotation) * (detail::FromBullet(frames.back().getOrigin()) - position);
        centroid += local * c->built->volume;
        volume += c->built->volume;
    }
    // A centre set by hand wins. Otherwise volumes 1 and 3 at x 0 and x 4 give 12 / 4 = 3, and no
    // volume gives the object's origin.
    b.centerOfMass = rb.centerOfMass_ ? *rb.centerOfMass_ : (volume > 0.f ? centroid / volume : Vector3::zero());
    const btTransform frame = detail::BodyFrame(position, rotation, b.centerOfMass);
    // Bullet takes a body's origin as its centre of mass, so the child frames are turned from
    // world space into that frame.
    const btTransform toBody = frame.inverse();

    auto compound = std::make_unique<btCompoundShape>(b.children.size() > kCompoundTreeChildren);
    for (size_t i = 0; i < b.children.size(); ++i) {
        compound->addChildShape(toBody * frames[i], b.children[i]->built->shape.get());
        // Index i must mean the same collider in the compound and in b.children, because hits and
        // world poses are looked up by it.
        b.children[i]->child = static_cast<int>(i);
    }
    b.inertia = CompoundInertia(*compound, b.children, rb.mass());
    body.setCollisionShape(compound.get());
    // This frees the old compound, so the body has to point at the new one already.
    b.compound = std::move(compound);
    body.setWorldTransform(frame);
    // Bullet keeps a second pose for interpolation, which would otherwise still hold the old
    // place.
    body.setInterpolationWorldTransform(frame);
    b.writtenPosition = position;
    b.writtenRotation = rotation;

    const bool kinematic = rb.isKinematic();
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    if (kinematic) {
        // With zero mass, forces and contacts cannot move a kinematic body.
        body.setMassProps(0.f, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setMassProps(rb.mass(), b.inertia);
    }
    // The world inertia depends on the rotation and local inertia set above, so it is refreshed
    // after both.
    body.updateInertiaTensor();
    // A factor of 0 blocks motion along or about that axis, and 1 leaves it free.
    auto axis = [&](RigidbodyConstraints flag) { return HasConstraint(rb.constraints(), flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                   axis(RigidbodyConstraints::FreezePositionY),
                                   axis(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                    axis(RigidbodyConstraints::FreezeRotationY),
                                    axis(RigidbodyConstraints::FreezeRotationZ)));
    // Set before the body is added, because adding it would otherwise give it the world's gravity.
    body.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    ApplyDamping(b);
    // The pair rule reads these tags once the body is in the broadphase, so they must be current
    // before it is added.
    detail::TagObject(body, detail::ObjectKind::Body, &b,
                      detail::kHasBodyFlag | (kinematic ? 0 : detail::kDynamicFlag));

    world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    // The flag only stops new gravity from being given; this clears what the body kept from an
    // earlier stay in the world.
    if (!rb.useGravity() || kinematic) body.setGravity(btVector3(0, 0, 0));
    // The state is forced because setActivationState does not leave DISABLE_DEACTIVATION, which a
    // formerly kinematic body still has.
    if (kinematic || b.neverSleeps) body.forceActivationState(DISABLE_DEACTIVATION);
    else body.forceActivationState(ACTIVE_TAG);
    // Restarts the sleep timer; DISABLE_DEACTIVATION survives this call.
    body.activate(true);
}

// The values fit one step length only, so they must be worked out again when dampingStep or a drag
// changes.
void PhysicsWorld::Impl::ApplyDamping(BodyRecord& b) {
    const Rigidbody& rb = *b.rigidbody;
    b.body->setDamping(DampingFor(rb.drag(), dampingStep), DampingFor(rb.angularDrag(), dampingStep));
}

} // namespace tf
