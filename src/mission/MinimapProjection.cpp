/*
 * Turns ground offsets from the centre into map pixels; both conversions share Project and differ
 * only in how they treat points beyond the radius.
 */
#include "mission/MinimapProjection.h"

#include "platform/math/Mathf.h"

namespace tf {
namespace {

Vector2 Project(const MinimapProjection& p, float dx, float dz) {
    // With radius 60 and size 200, a point 30 east and 30 north lands at (150, 50).
    return {(0.5f + 0.5f * dx / p.radius) * p.size, (0.5f - 0.5f * dz / p.radius) * p.size};
}

} // namespace

std::optional<Vector2> MinimapProjection::ToMap(const Vector3& world) const {
    const float dx = world.x - centre.x, dz = world.z - centre.z;
    if (radius <= 0.f || Mathf::Abs(dx) > radius || Mathf::Abs(dz) > radius) return std::nullopt;
    return Project(*this, dx, dz);
}

Vector2 MinimapProjection::ToMapEdge(const Vector3& world) const {
    float dx = world.x - centre.x, dz = world.z - centre.z;
    const float reach = Mathf::Max(Mathf::Abs(dx), Mathf::Abs(dz));
    if (radius > 0.f && reach > radius) {
        // One factor for both axes keeps the direction: with radius 60, (120, 30) becomes (60,
        // 15).
        dx *= radius / reach;
        dz *= radius / reach;
    }
    // Without a positive radius the division is avoided and the map's middle is returned.
    return radius > 0.f ? Project(*this, dx, dz) : Vector2{size * 0.5f, size * 0.5f};
}

} // namespace tf
