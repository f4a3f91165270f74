/*
 * Gives readers a usable heading even when none is stored.
 */
#include "drone/VelocityContext.h"

namespace tf {

Vector3 VelocityContext::DesiredDirection() const {
    return desiredDirection == Vector3::zero() ? Vector3::forward() : desiredDirection;
}

} // namespace tf
