#pragma once
// PoseWatch: one simulation object placed from a Transform, checked each step for a move by its world stamp.
#include "platform/engine/Transform.h"

#include <cstdint>

namespace tf::detail {

struct ColliderRecord;

struct PoseWatch {
    const Transform* transform = nullptr;
    // The Transform's world stamp when the record's pose was last found current; while it holds, the pose is.
    std::uint64_t stamp = 0;
    ColliderRecord* record = nullptr;
};

} // namespace tf::detail
