#pragma once
// QueryFilter: which colliders a cast may report (layer mask, triggers, one body to skip).
#include "platform/physics/detail/ObjectTags.h"

namespace tf::detail {

struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = false;
    const btCollisionObject* skip = nullptr;

    // Broadphase check of a whole simulation object (a body's colliders are checked one by one later).
    bool MayHit(const btCollisionObject* o) const;
    bool Accepts(const ColliderRecord& c) const;
};

} // namespace tf::detail
