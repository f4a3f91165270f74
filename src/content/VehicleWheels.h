#pragma once
// VehicleWheels: puts a vehicle's wheel looks where its raycast wheels are, so they turn with the steering and
// ride the suspension.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <array>

namespace tf::content {

class VehicleWheels : public Script {
public:
    // Front left, front right, rear left, rear right: the wheel controller's order.
    std::array<Ref<SceneObject>, 4> wheels;

protected:
    void LateUpdate() override;
};

} // namespace tf::content
