#pragma once
// VelocityContext: the desired heading and velocity of a drone, reshaped each physics step by its listeners.
#include "platform/math/Vector3.h"

namespace tf {

class VelocityContext {
public:
    // Wanted heading in world space; a stored zero vector reads as world forward.
    Vector3 DesiredDirection() const;

    Vector3 desiredDirection = Vector3::forward(); // as stored, possibly zero
    Vector3 DesiredWorldVelocity;                  // wanted velocity for this step, world space, m/s
};

} // namespace tf
