// Poses between Transforms and the simulation around each step.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ObjectTags.h"
#include "platform/physics/detail/Poses.h"
#include "platform/physics/detail/WorldState.h"

namespace tf {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::Same;

void PhysicsWorld::Impl::BeforeStep(float dt) {
    // Damping is worked out for one step length, so it is redone for all bodies only when dt
    // changes; dampingStep starts at 0, so the first step of real length does it too.
    if (dt != dampingStep) {
        dampingStep = dt;
        for (auto& b : bodies) ApplyDamping(*b);
    }
    Flush();
    std::vector<ColliderRecord*> rescaled;
    for (detail::PoseWatch& w : watched)
        if (w.transform->worldStamp() != w.stamp) SyncStandalone(*w.record, rescaled);
    // Requeue takes colliders out of the simulation, so it waits until the walk over watched is
    // done. The Flush after it puts them back in time for this step.
    for (ColliderRecord* c : rescaled) Requeue(*c);
    Flush();
    for (auto& b : bodies) SyncBody(*b, dt);
    for (auto& b : bodies)
        for (btActionInterface* a : b->actions) a->updateAction(&world, dt);
}

void PhysicsWorld::Impl::AfterStep() {
    std::vector<ColliderRecord*> rescaled;
    for (auto& b : bodies) {
        WriteBack(*b);
        // Followers come after WriteBack, because the Transform it moves may carry theirs along.
        for (ColliderRecord* f : b->followers) SyncStandalone(*f, rescaled);
    }
    for (ColliderRecord* c : rescaled) Requeue(*c);
    Flush();
    // Boxes for the poses just written, so trigger messages describe the end of this step. Moving a box adds
    // its new pairs at once; the broadphase's own pass (aging, tree upkeep, dropping stale pairs) stays
    // once a step, inside the step.
    world.updateAabbs();
}

void PhysicsWorld::Impl::SyncStandalone(ColliderRecord& r, std::vector<ColliderRecord*>& rescaled) {
    detail::PoseWatch& w = watched[r.watch];
    const Transform& t = *w.transform;
    const std::uint64_t stamp = t.worldStamp();
    if (stamp == w.stamp) return;
    const Vector3 scale = t.lossyScale();
    // A new scale cannot be handled by moving the object, so the record is only handed back for
    // requeueing, with its stamp and pose left as they were.
    if (!Same(scale, r.scale)) {
        rescaled.push_back(&r);
        return;
    }
    w.stamp = stamp;
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (Same(position, r.position) && Same(rotation, r.rotation)) return;
    r.position = position;
    r.rotation = rotation;
    r.object->setWorldTransform(detail::ShapeFrame(*r.collider, *r.built, position, rotation, scale));
    world.updateSingleAabb(r.object.get());
}

// Compares local poses on the way from each collider up to the body, so the body's own travel does
// not count as a change. A collider on the body's own object has an empty chain; one two levels
// below has two entries.
bool PhysicsWorld::Impl::ChildrenMoved(const BodyRecord& b) const {
    const Transform& t = b.rigidbody->transform();
    if (!Same(t.lossyScale(), b.scale)) return true;
    for (const ColliderRecord* c : b.children) {
        size_t i = 0;
        for (const Transform* p = &c->collider->transform(); p && p != &t; p = p->parent(), ++i) {
            if (i >= c->chain.size()) return true;
            const detail::LocalPose& was = c->chain[i];
            if (!Same(p->localPosition(), was.position) || !Same(p->localRotation(), was.rotation) ||
                !Same(p->localScale(), was.scale))
                return true;
        }
        // Fewer levels than recorded also means the hierarchy changed, just as running past the
        // end of the chain does above.
        if (i != c->chain.size()) return true;
    }
    return false;
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& b, float dt) {
    // Comes first, because a rebuild can change the centre of mass that the frames below are made
    // from.
    if (ChildrenMoved(b)) Rebuild(b);
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const Transform& t = rb.transform();
    auto& pending = rb.pending_;
    if (rb.isKinematic()) {
        // Kinematic bodies go where their Transform (or a move request) says; the step works out their velocity.
        Vector3 p = pending.movePosition.value_or(t.position());
        // A move request stays pending here; WriteBack puts it in the Transform after the step and
        // clears it.
        Quaternion q = pending.moveRotation.value_or(t.rotation());
        body.setWorldTransform(detail::BodyFrame(p, q, b.centerOfMass));
        b.velocityBeforeStep = detail::FromBullet(body.getLinearVelocity());
        rb.ClearPendingForces();
        return;
    }
    if (pending.movePosition || pending.moveRotation) {
        const btTransform& now = body.getWorldTransform();
        Quaternion q = pending.moveRotation.value_or(detail::FromBullet(now.getRotation()));
        // The body's origin is its centre of mass, so the object's position lies q * centerOfMass
        // away from it. With only a rotation requested, the new q is used here, and the object
        // turns about its centre of mass, which stays put.
        Vector3 p = pending.movePosition.value_or(detail::FromBullet(now.getOrigin()) - q * b.centerOfMass);
        pending.movePosition.reset();
        pending.moveRotation.reset();
        btTransform frame = detail::BodyFrame(p, q, b.centerOfMass);
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        // A body left asleep would not be stepped, and WriteBack skips inactive bodies, so the
        // Transform would not receive the new pose.
        body.activate();
    } else {
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        if (!Same(p, b.writtenPosition) || !Same(q, b.writtenRotation)) {
            // A script moved the object: the body jumps there, keeping its velocity.
            btTransform frame = detail::BodyFrame(p, q, b.centerOfMass);
            body.setWorldTransform(frame);
            body.setInterpolationWorldTransform(frame);
            b.writtenPosition = p;
            b.writtenRotation = q;
            body.activate();
        }
    }
    // Read before the pending forces go in. Collision messages build relativeVelocity from it, so
    // two bodies meeting head-on at 10 each report 20, not what is left after the impact.
    b.velocityBeforeStep = detail::FromBullet(body.getLinearVelocity());
    rb.ApplyPendingForces(dt);
}

void PhysicsWorld::Impl::WriteBack(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    Transform& t = rb.transform();
    auto& pending = rb.pending_;
    if (rb.isKinematic()) {
        if (!pending.movePosition && !pending.moveRotation) return;
        t.SetPositionAndRotation(pending.movePosition.value_or(t.position()),
                                 pending.moveRotation.value_or(t.rotation()));
        pending.movePosition.reset();
        pending.moveRotation.reset();
        return;
    }
    if (!b.body->isActive()) return;
    const btTransform& frame = b.body->getWorldTransform();
    const Quaternion q = detail::FromBullet(frame.getRotation());
    // Takes the centre of mass offset out again: with centerOfMass (0, 0.5, 0), no rotation and
    // the body's origin at height 3, the object goes to height 2.5.
    t.SetPositionAndRotation(detail::FromBullet(frame.getOrigin()) - q * b.centerOfMass, q);
    // Read back: the Transform may round what it was given, and only a script's move should differ later.
    b.writtenPosition = t.position();
    b.writtenRotation = t.rotation();
}

} // namespace tf
