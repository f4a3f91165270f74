#include "platform/physics/detail/CollisionRules.h"

#include "platform/physics/detail/ObjectTags.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace tf::detail {
namespace {

// Contact points are made and kept up to this gap (metres): a body closing faster than this per step still
// sinks in before the solver sees it.
constexpr btScalar kContactDistance = 0.1f;

} // namespace

bool PairRule::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    BodyRecord* bodyA = MovingBodyOf(a);
    if (bodyA && bodyA == MovingBodyOf(b)) return false;
    int fa = FlagsOf(a), fb = FlagsOf(b);
    if ((fa | fb) & kTriggerFlag) return ((fa | fb) & kHasBodyFlag) != 0;
    return ((fa | fb) & kDynamicFlag) != 0;
}

bool SolidDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if ((FlagsOf(body0) | FlagsOf(body1)) & kTriggerFlag) return false;
    return btCollisionDispatcher::needsCollision(body0, body1);
}

btPersistentManifold* SolidDispatcher::getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) {
    btPersistentManifold* m = btCollisionDispatcher::getNewManifold(body0, body1);
    m->setContactBreakingThreshold(kContactDistance);
    return m;
}

} // namespace tf::detail
