#pragma once
// WheelRaycaster: the wheel rays of a raycast vehicle, against solid colliders other than its own body.
#include "platform/physics/PhysicsWorld.h"

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;

namespace tf::detail {

class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(PhysicsWorld& world, const btCollisionObject* chassis) : world_(world), chassis_(chassis) {}
    // Triggers (crop patches, zones) never hold a wheel up; static ground answers with the world's fixed body.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    PhysicsWorld& world_;
    const btCollisionObject* chassis_;
};

} // namespace tf::detail
