#pragma once
// FieldCoverage: plans the drive over a field's unworked patches lane by lane, the way a farmer works a
// field: straight lanes as wide as the machine reaches, driven back and forth, each entered straight.
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

struct CoverageTool {
    float reach = 3.f;       // how far to each side of the vehicle's centre line the machine works, metres
    float targetHalf = 2.5f; // half the size of a patch
    float turnRadius = 4.f;  // the vehicle's tightest turn: each lane starts this far out, twice over
};

// The waypoints of the lanes over the targets (positions on the ground), starting at the lane end nearest to
// `from`. Lanes run along the axis (x or z) on which the targets spread furthest.
std::vector<Vector3> PlanCoverage(const std::vector<Vector3>& targets, const CoverageTool& tool, const Vector3& from);

} // namespace tf
