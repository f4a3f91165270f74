/*
 * Forwards each wheel ray to the physics world together with the chassis, and has the hit point,
 * normal and distance fraction written straight into Bullet's result.
 */
#include "platform/packages/detail/WheelRaycaster.h"

#include "platform/physics/detail/PhysicsBackend.h"

namespace tf::detail {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    return WorldAccess::CastSolidRay(world_, from, to, chassis_, result.m_hitPointInWorld, result.m_hitNormalInWorld,
                                     result.m_distFraction);
}

} // namespace tf::detail
