#pragma once
// Result of a path query: how far it got and the corner points to walk through.
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

// Whether a path reaches its target.
enum class NavMeshPathStatus {
    PathComplete, // ends at the target
    PathPartial,  // ends at the reachable point nearest the target
    PathInvalid,  // no path: the start is not on the mesh
};

// Corners from the start (on the mesh) to the end of the path, straight lines between them.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

} // namespace tf
