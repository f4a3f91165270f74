#pragma once
// ObliqueProjection: a projection whose near plane is replaced by a clip plane (planar reflections clip
// what lies behind the mirror this way).
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"

namespace tf {

// clipPlane is in camera space (normal xyz, offset w); what lies on its negative side is clipped. Only
// the depth row changes; a plane through the eye leaves the projection as it is.
Matrix4x4 ObliqueProjection(const Matrix4x4& projection, const Vector4& clipPlane);

} // namespace tf
