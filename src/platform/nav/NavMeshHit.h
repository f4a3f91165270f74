#pragma once
// Result of sampling the navigation mesh near a point.
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace tf {

// The mesh point nearest a query point, when one lies within the asked distance.
struct NavMeshHit {
    bool hit = false;
    Vector3 position{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; // on the mesh; infinite when none
    float distance = Mathf::Infinity;                                    // from the query point, metres
    int mask = 0;                                                        // area bit of the polygon found
};

} // namespace tf
