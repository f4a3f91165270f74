#include "platform/render/ViewVolume.h"

#include <cmath>

namespace tf::gl {

ViewVolume::ViewVolume(const Matrix4x4& m, const Vector3& eye, float reach) : eye_(eye), reach_(reach) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vector4& p : planes_) {
        const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // A degenerate plane (an oblique near plane gone flat) culls nothing.
        p = len < 1e-12f ? Vector4{0, 0, 0, 1} : Vector4{p.x / len, p.y / len, p.z / len, p.w / len};
    }
}

float ViewVolume::DistanceTo(const Bounds& box) const { return Vector3::Distance(box.center, eye_); }

bool ViewVolume::Sees(const Bounds& box) const {
    const float radius = box.extents.magnitude();
    if (DistanceTo(box) - radius > reach_) return false;
    const Vector3& c = box.center;
    for (const Vector4& p : planes_)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    return true;
}

} // namespace tf::gl
