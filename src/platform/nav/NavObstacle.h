#pragma once
// A box the navigation mesh keeps clear of, whatever its height.
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshSource.h"

namespace tf {

// Static blocking box of its object (walls, fences, bushes); agents keep their radius away from it.
class NavObstacle : public NavMeshSource {
public:
    Vector3 center;                // local centre, metres
    Vector3 size = Vector3::one(); // local size, metres

    void AppendTo(NavGeometry& geometry) const override;
};

} // namespace tf
