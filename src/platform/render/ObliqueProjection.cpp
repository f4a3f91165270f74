#include "platform/render/ObliqueProjection.h"

#include <cmath>

namespace tf {
namespace {
float Sign(float a) { return a > 0.f ? 1.f : (a < 0.f ? -1.f : 0.f); }
} // namespace

Matrix4x4 ObliqueProjection(const Matrix4x4& projection, const Vector4& clipPlane) {
    Matrix4x4 p = projection;
    // The far corner of the frustum on the plane's side, in camera space.
    const Vector4 q = p.inverse() * Vector4{Sign(clipPlane.x), Sign(clipPlane.y), 1.f, 1.f};
    const float dot = Vector4::Dot(clipPlane, q);
    if (std::fabs(dot) < 1e-12f) return p;
    const Vector4 c = clipPlane * (2.f / dot);
    p.SetRow(2, c - p.GetRow(3));
    return p;
}

} // namespace tf
