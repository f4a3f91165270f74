#pragma once
// ColliderPair: two colliders seen together (overlapping or in contact), ordered by instance id.
#include "platform/engine/Object.h"
#include "platform/physics/detail/ColliderRecord.h"

#include <compare>
#include <utility>

namespace tf::detail {

struct ColliderPair {
    InstanceId first = 0;
    InstanceId second = 0;
    ColliderRecord* a = nullptr; // the record of first
    ColliderRecord* b = nullptr; // the record of second

    static ColliderPair Of(ColliderRecord& x, ColliderRecord& y) {
        return x.id < y.id ? ColliderPair{x.id, y.id, &x, &y} : ColliderPair{y.id, x.id, &y, &x};
    }
    bool Has(InstanceId id) const { return first == id || second == id; }
    std::strong_ordering operator<=>(const ColliderPair& o) const {
        return std::pair(first, second) <=> std::pair(o.first, o.second);
    }
    bool operator==(const ColliderPair& o) const { return first == o.first && second == o.second; }
};

} // namespace tf::detail
