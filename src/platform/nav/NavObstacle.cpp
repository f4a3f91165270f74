/*
 * Contributes its box, placed by the object's transform, as blocking triangles.
 */
#include "platform/nav/NavObstacle.h"

#include "platform/nav/NavGeometry.h"

namespace tf {

void NavObstacle::AppendTo(NavGeometry& geometry) const {
    geometry.AddBox(transform().localToWorldMatrix(), center, size, NavGeometry::kBlocking);
}

} // namespace tf
