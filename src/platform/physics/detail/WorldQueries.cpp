// Casts and overlap queries against the world's colliders.
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/CastCallbacks.h"
#include "platform/physics/detail/OverlapTest.h"
#include "platform/physics/detail/PhysicsBackend.h"
#include "platform/physics/detail/Poses.h"
#include "platform/physics/detail/WorldState.h"

#include <algorithm>

namespace tf {
namespace {

// Casts longer than this are cut to it (metres): far beyond any level, short enough for float precision.
constexpr float kMaxCastDistance = 100000.f;

// The unit direction and the usable length of a cast; false when there is nothing to cast.
bool CastSpan(const Vector3& direction, float maxDistance, Vector3& unit, float& length) {
    unit = direction.normalized();
    length = std::min(maxDistance, kMaxCastDistance);
    // Written so that NaN fails too: std::min hands a NaN maxDistance through, and comparing NaN
    // with 0 is false. An infinite maxDistance comes out as kMaxCastDistance.
    return unit.sqrMagnitude() > 0.f && length > 0.f;
}

detail::QueryFilter FilterFor(int layerMask, QueryTriggerInteraction triggers, const Rigidbody* skip) {
    return {layerMask, triggers == QueryTriggerInteraction::Collide,
            skip ? detail::RigidbodyAccess::Body(*skip) : nullptr};
}

} // namespace

// hit is written only when the result is true; on false the caller's values stay as they were.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, QueryTriggerInteraction triggers, const Rigidbody* skip) {
    Vector3 unit;
    float length;
    if (!CastSpan(direction, maxDistance, unit, length)) return false;
    // Colliders still queued are not in Bullet's world yet, so they are placed first, or the ray
    // would miss them. A cast with nothing to do has returned before paying for this.
    impl_->Flush();
    btVector3 from = detail::ToBullet(origin), to = detail::ToBullet(origin + unit * length);
    detail::NearestRayHit result(from, to, FilterFor(layerMask, triggers, skip));
    impl_->world.rayTest(from, to, result);
    if (!result.collider) return false;
    hit.point = detail::FromBullet(result.point);
    hit.normal = detail::FromBullet(result.normal).normalized();
    // The fraction runs from 0 to 1 over the clipped ray, so it is scaled by length and not by
    // maxDistance: an infinite cast that hits at fraction 0.00025 reports 25 metres.
    hit.distance = static_cast<float>(result.m_closestHitFraction) * length;
    hit.collider = result.collider->collider;
    return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                              const Rigidbody* skip) {
    Vector3 unit;
    float length;
    if (!CastSpan(direction, maxDistance, unit, length) || !(radius > 0.f)) return false;
    impl_->Flush();
    btSphereShape sphere(radius);
    btTransform from = detail::ToBullet(origin, Quaternion::identity());
    btTransform to = detail::ToBullet(origin + unit * length, Quaternion::identity());
    detail::NearestSweepHit result(FilterFor(layerMask, triggers, skip));
    impl_->world.convexSweepTest(&sphere, from, to, result);
    if (!result.collider) return false;
    hit.point = detail::FromBullet(result.point);
    hit.normal = detail::FromBullet(result.normal).normalized();
    // This is how far the sphere's centre travels before touching, not the distance to hit.point:
    // a sphere of radius 0.5 sent straight at a wall 10 metres away reports about 9.5.
    hit.distance = static_cast<float>(result.m_closestHitFraction) * length;
    hit.collider = result.collider->collider;
    return true;
}

// Works in two passes: the broadphase gathers objects whose boxes meet the sphere's box, then the
// colliders of those that pass the filter are tested exactly. The result keeps the broadphase's
// order and is not sorted by distance.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers, const Rigidbody* skip) {
    std::vector<Collider*> out;
    if (!(radius > 0.f)) return out;
    Impl& s = *impl_;
    s.Flush();
    struct Candidates : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    const btVector3 c = detail::ToBullet(center), r(radius, radius, radius);
    s.broadphase.aabbTest(c - r, c + r, candidates);

    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(detail::ToBullet(center, Quaternion::identity()));
    const detail::QueryFilter filter = FilterFor(layerMask, triggers, skip);
    for (const btCollisionObject* o : candidates.objects) {
        // MayHit can turn down a whole object before its colliders are visited; Accepts then
        // decides for each collider, since one body's object can stand for several.
        if (!filter.MayHit(o)) continue;
        s.ForEachCollider(o, [&](detail::ColliderRecord& rec) {
            if (!filter.Accepts(rec)) return;
            // Testing the collider's own shape at its own pose, not the body's compound, lets the
            // result name just the children touched.
            if (detail::ShapesOverlap(s.dispatcher, s.world.getDispatchInfo(),
                                      {&sphere, probe.getWorldTransform(), &probe},
                                      {rec.built->shape.get(), rec.worldTransform(), rec.owner()}))
                out.push_back(rec.collider);
        });
    }
    return out;
}

} // namespace tf
