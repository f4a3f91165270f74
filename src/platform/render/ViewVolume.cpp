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

Matrix4x4 ViewVolume::PartOfView(float x, float y, float width, float height) {
    // Normalised device x in a..b goes to -1..1: x' = (2x - (a + b) w) / (b - a), and the same for y.
    const float a = 2.f * x - 1.f, b = 2.f * (x + width) - 1.f;
    const float c = 2.f * y - 1.f, d = 2.f * (y + height) - 1.f;
    const float sx = b - a > 1e-6f ? 2.f / (b - a) : 2e6f, sy = d - c > 1e-6f ? 2.f / (d - c) : 2e6f;
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = sx;
    m(0, 3) = -(a + b) * 0.5f * sx;
    m(1, 1) = sy;
    m(1, 3) = -(c + d) * 0.5f * sy;
    return m;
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
