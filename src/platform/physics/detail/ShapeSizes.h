#pragma once
// Guards for shape dimensions: the simulation needs strictly positive sizes.
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace tf::detail {

// Smallest length a shape keeps, metres.
inline constexpr float kMinShapeLength = 1e-4f;

inline float PositiveLength(float v) { return std::max(std::fabs(v), kMinShapeLength); }
inline Vector3 PositiveExtent(const Vector3& v) {
    return {PositiveLength(v.x), PositiveLength(v.y), PositiveLength(v.z)};
}
inline float MaxAbs(float a, float b, float c) { return std::max({std::fabs(a), std::fabs(b), std::fabs(c)}); }

} // namespace tf::detail
