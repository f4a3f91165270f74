#include "content/VehicleWheels.h"

#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/VehicleController.h"

namespace tf::content {

void VehicleWheels::LateUpdate() {
    // Only a drawn game shows them.
    if (engine().config().headless) return;
    const auto* vehicle = GetComponent<VehicleController>();
    if (!vehicle || vehicle->wheelCount() != static_cast<int>(wheels.size())) return;
    for (size_t i = 0; i < wheels.size(); ++i) {
        SceneObject* look = wheels[i].get();
        if (!look) continue;
        const WheelPose pose = vehicle->wheel(static_cast<int>(i));
        // The looks are cylinders laid on their side along the axle.
        look->transform().SetPositionAndRotation(pose.position, transform().rotation() *
                                                                    Quaternion::Euler(0.f, pose.steerDegrees, 90.f));
    }
}

} // namespace tf::content
