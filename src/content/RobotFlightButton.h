#pragma once
// RobotFlightButton: the HUD's fly button, shown while a spraying robot is on the field; pressing it makes
// the shown robot take off or land. It takes the hand brake's place, which a robot has no use for.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/FlyingCharacter.h"

#include <vector>

namespace tf::content {

class RobotFlightButton : public Script {
public:
    Ref<SceneObject> button;
    Ref<SceneObject> handBrake; // hidden while the fly button is shown
    std::vector<Ref<FlyingCharacter>> robots;

    // Takes off or lands the shown robot.
    void ToggleFlight();

protected:
    void Start() override;
    void Update() override;

private:
    FlyingCharacter* ShownRobot() const;
};

} // namespace tf::content
