/*
 * Filters a cast twice: whole objects before the exact test, then the collider struck, since the
 * children of one body can differ in layer.
 */
#include "platform/physics/detail/QueryFilter.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tf::detail {

bool QueryFilter::MayHit(const btCollisionObject* o) const {
    if (o == skip) return false;
    if (const ColliderRecord* c = ColliderOf(o)) return Accepts(*c);
    return BodyRecordOf(o) != nullptr;
}

bool QueryFilter::Accepts(const ColliderRecord& c) const {
    if (c.collider->isTrigger() && !hitTriggers) return false;
    return ((layerMask >> c.collider->gameObject()->layer()) & 1) != 0;
}

} // namespace tf::detail
