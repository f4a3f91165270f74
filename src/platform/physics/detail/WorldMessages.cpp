// Trigger and collision messages after each step, from the pairs overlapping or touching now and before.
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ObjectTags.h"
#include "platform/physics/detail/OverlapTest.h"
#include "platform/physics/detail/WorldState.h"

#include <algorithm>

namespace tf {

using detail::BodyRecord;
using detail::ColliderPair;
using detail::ColliderRecord;

namespace {

// A new contact counts from this separation down (metres); it then lasts while the contact persists.
constexpr float kTouchDistance = 0.01f;

bool IsTrigger(const ColliderRecord& c) { return c.object && (detail::FlagsOf(c.object.get()) & detail::kTriggerFlag); }

// One side of a message: the collider and the body it belongs to, taken when the step ended.
struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Vector3 velocity;

    static Side Of(const ColliderRecord& r) {
        Side s{Ref<Collider>(r.collider), {}, {}};
        if (r.body) {
            s.body = Ref<Rigidbody>(r.body->rigidbody);
            s.velocity = r.body->velocityBeforeStep;
        }
        return s;
    }
    // Who hears about it: the collider's object, and the body's object when that is another one.
    std::vector<SceneObject*> Targets() const {
        std::vector<SceneObject*> out{collider.get()->gameObject()};
        if (Rigidbody* rb = body.get(); rb && rb->gameObject() != out.front()) out.push_back(rb->gameObject());
        return out;
    }
};

// Still able to take part: neither destroyed nor switched off (hidden) since the snapshot.
bool Live(const Side& s) {
    Collider* c = s.collider.get();
    return c && c->isActiveAndEnabled();
}

} // namespace

struct PhysicsWorld::Impl::TriggerMessage {
    Side a, b;
    TriggerPhase phase;
};

struct PhysicsWorld::Impl::ContactMessage {
    Side a, b;
    Vector3 point;
    Vector3 normal; // towards a
};

void PhysicsWorld::Impl::ForEachCollider(const btCollisionObject* object,
                                         const std::function<void(ColliderRecord&)>& f) {
    if (ColliderRecord* c = detail::ColliderOf(object)) {
        f(*c);
    } else if (BodyRecord* b = detail::BodyRecordOf(object)) {
        for (ColliderRecord* child : b->children) f(*child);
    }
}

std::vector<ColliderPair> PhysicsWorld::Impl::FindTriggerOverlaps() {
    std::vector<ColliderPair> found;
    // A pair whose shapes, poses and bounds are exactly as at its last test overlaps as it did then: pairs at
    // rest (a parked machine in a zone) are not tested again step after step.
    std::vector<OverlapMemo> tested;
    auto byIds = [](const OverlapMemo& m, const std::pair<InstanceId, InstanceId>& ids) {
        return std::pair(m.a, m.b) < ids;
    };
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    const btDispatcherInfo& info = world.getDispatchInfo();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* oa = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (!((detail::FlagsOf(oa) | detail::FlagsOf(ob)) & detail::kTriggerFlag)) continue;
        ForEachCollider(oa, [&](ColliderRecord& ca) {
            btTransform pa = ca.worldTransform();
            btVector3 minA, maxA;
            ca.built->shape->getAabb(pa, minA, maxA);
            ForEachCollider(ob, [&](ColliderRecord& cb) {
                if (!IsTrigger(ca) && !IsTrigger(cb)) return;
                if (!ca.body && !cb.body) return;
                if (ca.body && ca.body == cb.body) return;
                btTransform pb = cb.worldTransform();
                btVector3 minB, maxB;
                cb.built->shape->getAabb(pb, minB, maxB);
                if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB)) return;
                const btCollisionShape* sa = ca.built->shape.get();
                const btCollisionShape* sb = cb.built->shape.get();
                const auto ids = std::pair(ca.id, cb.id);
                auto last = std::lower_bound(overlapMemo.begin(), overlapMemo.end(), ids, byIds);
                OverlapMemo memo{ca.id, cb.id, sa, sb, pa, pb, minA, maxA, minB, maxB, false};
                if (last != overlapMemo.end() && last->a == ca.id && last->b == cb.id && last->shapeA == sa &&
                    last->shapeB == sb && last->poseA == pa && last->poseB == pb && last->minA == minA &&
                    last->maxA == maxA && last->minB == minB && last->maxB == maxB)
                    memo.overlap = last->overlap;
                else memo.overlap = detail::ShapesOverlap(dispatcher, info, {sa, pa, ca.owner()}, {sb, pb, cb.owner()});
                tested.push_back(memo);
                if (memo.overlap) found.push_back(ColliderPair::Of(ca, cb));
            });
        });
    }
    std::sort(tested.begin(), tested.end(),
              [](const OverlapMemo& x, const OverlapMemo& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); });
    overlapMemo = std::move(tested);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void PhysicsWorld::Impl::FindNewContacts(std::vector<ContactMessage>& out) {
    // One manifold holds the points of one collider pair (a compound keeps one per child).
    struct Touch {
        ColliderPair pair;
        float gap;
        btVector3 point;
        btVector3 normal; // towards pair.a
    };
    std::vector<Touch> touches;
    std::vector<ColliderPair> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderRecord* c0 = detail::HitCollider(m->getBody0(), first.m_index0);
        ColliderRecord* c1 = detail::HitCollider(m->getBody1(), first.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const ColliderPair pair = ColliderPair::Of(*c0, *c1);
        if (!m->getBody0()->isActive() && !m->getBody1()->isActive()) {
            // Nothing there moved: a contact stays as it was.
            if (std::binary_search(contactPairs.begin(), contactPairs.end(), pair)) now.push_back(pair);
            continue;
        }
        // Points were found before the step moved the bodies: measure the gap at their poses now.
        Touch t{pair, 0.f, {}, {}};
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            btVector3 onA = m->getBody0()->getWorldTransform()(pt.m_localPointA);
            btVector3 onB = m->getBody1()->getWorldTransform()(pt.m_localPointB);
            float gap = static_cast<float>((onA - onB).dot(pt.m_normalWorldOnB));
            if (j > 0 && gap >= t.gap) continue;
            // Bullet's normal points from body 1 towards body 0.
            t = {pair, gap, onB, pair.a == c0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB};
        }
        touches.push_back(t);
    }
    std::sort(touches.begin(), touches.end(),
              [](const Touch& x, const Touch& y) { return x.pair != y.pair ? x.pair < y.pair : x.gap < y.gap; });
    for (size_t i = 0; i < touches.size(); ++i) {
        if (i > 0 && touches[i].pair == touches[i - 1].pair) continue; // the closest manifold of a pair leads
        const Touch& t = touches[i];
        bool before = std::binary_search(contactPairs.begin(), contactPairs.end(), t.pair);
        if (!before && t.gap > kTouchDistance) continue;
        now.push_back(t.pair);
        if (!before)
            out.push_back(
                {Side::Of(*t.pair.a), Side::Of(*t.pair.b), detail::FromBullet(t.point), detail::FromBullet(t.normal)});
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    contactPairs = std::move(now);
}

void PhysicsWorld::Impl::SendMessages() {
    std::vector<ColliderPair> now = FindTriggerOverlaps();
    std::vector<TriggerMessage> triggers;
    size_t i = 0, j = 0;
    while (i < triggerPairs.size() || j < now.size()) {
        if (j == now.size() || (i < triggerPairs.size() && triggerPairs[i] < now[j])) {
            const ColliderPair& p = triggerPairs[i++];
            triggers.push_back({Side::Of(*p.a), Side::Of(*p.b), TriggerPhase::Exit});
        } else if (i == triggerPairs.size() || now[j] < triggerPairs[i]) {
            const ColliderPair& p = now[j++];
            triggers.push_back({Side::Of(*p.a), Side::Of(*p.b), TriggerPhase::Enter});
        } else {
            const ColliderPair& p = now[j++];
            ++i;
            triggers.push_back({Side::Of(*p.a), Side::Of(*p.b), TriggerPhase::Stay});
        }
    }
    triggerPairs = std::move(now);
    std::vector<ContactMessage> contacts;
    FindNewContacts(contacts);

    // Scripts may hide, show or destroy anything from here on; each message checks its sides again.
    for (const TriggerMessage& m : triggers) Deliver(m);
    for (const ContactMessage& m : contacts) Deliver(m);
}

void PhysicsWorld::Impl::Deliver(const TriggerMessage& m) {
    auto send = [&](const Side& to, const Side& other) {
        for (SceneObject* target : to.Targets()) {
            if (!Live(m.a) || !Live(m.b)) return;
            engine.SendTrigger(*target, m.phase, *other.collider.get());
        }
    };
    if (!Live(m.a) || !Live(m.b)) return;
    send(m.a, m.b);
    if (Live(m.a) && Live(m.b)) send(m.b, m.a);
}

void PhysicsWorld::Impl::Deliver(const ContactMessage& m) {
    auto send = [&](const Side& to, const Side& other, const Vector3& normal) {
        Collision collision;
        collision.collider = other.collider.get();
        collision.rigidbody = other.body.get();
        collision.gameObject =
            collision.rigidbody ? collision.rigidbody->gameObject() : collision.collider->gameObject();
        collision.point = m.point;
        collision.normal = normal;
        collision.relativeVelocity = to.velocity - other.velocity;
        for (SceneObject* target : to.Targets()) {
            if (!Live(m.a) || !Live(m.b)) return;
            engine.SendCollisionEnter(*target, collision);
        }
    };
    if (!Live(m.a) || !Live(m.b)) return;
    send(m.a, m.b, m.normal);
    if (Live(m.a) && Live(m.b)) send(m.b, m.a, -m.normal);
}

} // namespace tf
