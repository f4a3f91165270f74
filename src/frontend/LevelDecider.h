#pragma once
// LevelDecider: opens the tractor choice, or for robot and harvest levels skips straight to the machine choice.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

// Enabled when the tractor choice opens.
class LevelDecider : public Script {
public:
    // 0: the tractor choice panel, 1: the machine choice panel.
    std::vector<Ref<SceneObject>> VehicleSel_VS_Machine;

    // Robot and harvest levels: the robot or the harvester replaces the tractor, so there is no tractor choice.
    static bool SkipsTractorChoice(int level);

protected:
    void OnEnable() override;
};

} // namespace tf
