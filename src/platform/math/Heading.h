#pragma once
// Heading: which way a body faces on the ground, in degrees about up.
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace tf {

// Degrees about up, 0 along +z and 90 along +x, from the forward on the ground; a body on its nose or tail
// takes the way its up points. 0 when neither lies off the vertical.
inline float HeadingDegrees(const Vector3& forward, const Vector3& up) {
    Vector3 flat = Vector3::ProjectOnPlane(forward, Vector3::up());
    if (flat.sqrMagnitude() < 1e-4f) flat = Vector3::ProjectOnPlane(up, Vector3::up());
    return flat.sqrMagnitude() < 1e-8f ? 0.f : std::atan2(flat.x, flat.z) * Mathf::Rad2Deg;
}

} // namespace tf
