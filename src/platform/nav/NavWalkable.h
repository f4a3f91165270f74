#pragma once
// Ground the navigation mesh may cover: a box (its top) or a flat plane.
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshSource.h"

namespace tf {

// Walkable static surface of its object; faces steeper than the bake's slope limit are not walked.
class NavWalkable : public NavMeshSource {
public:
    enum class Shape { Box, Plane };

    Shape shape = Shape::Box;
    Vector3 center;                // local centre, metres
    Vector3 size = Vector3::one(); // local size; a plane uses x and z, metres
    int area = 0;                  // navigation area 0..15 (its bit in area masks)

    void AppendTo(NavGeometry& geometry) const override;
};

} // namespace tf
