#pragma once
// ShownVehicleCamera: points the follow camera at whichever of the scene's vehicles is shown, so the camera
// follows the robot, the harvester or the tractor the run uses, and the tractor a robot calls in later.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/VehicleFollowCamera.h"

#include <vector>

namespace tf::content {

class ShownVehicleCamera : public Script {
public:
    Ref<VehicleFollowCamera> followCamera;
    // In order of preference: the first shown one is followed.
    std::vector<Ref<SceneObject>> vehicles;

protected:
    void Update() override;
};

} // namespace tf::content
