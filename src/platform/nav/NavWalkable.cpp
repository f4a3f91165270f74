/*
 * Contributes a plane or box under its area number, replacing an out-of-range area with 0 and
 * logging an error.
 */
#include "platform/nav/NavWalkable.h"

#include "platform/engine/Log.h"
#include "platform/nav/NavGeometry.h"

#include <string>

namespace tf {

void NavWalkable::AppendTo(NavGeometry& geometry) const {
    int a = area;
    // Areas become bits of a 16-bit mask, so 15 is the highest.
    if (a < 0 || a > 15) {
        Log::Error("NavWalkable on '" + gameObject()->name + "' has area " + std::to_string(a) +
                   "; areas are 0 to 15, using 0");
        a = 0;
    }
    const Matrix4x4 m = transform().localToWorldMatrix();
    if (shape == Shape::Plane) geometry.AddPlane(m, center, size, a);
    else geometry.AddBox(m, center, size, a);
}

} // namespace tf
