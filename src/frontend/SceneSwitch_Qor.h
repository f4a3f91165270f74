#pragma once
// SceneSwitch_Qor: a timed scene switcher: loads the menu scene a set time after its first frame.
#include "platform/engine/Script.h"

namespace tf {

class SceneSwitch_Qor : public Script {
public:
    static constexpr int kMenuScene = 1;

    int time = 3; // whole seconds of game time before the switch

    // Loads the menu scene at once.
    void Switch();

protected:
    void Start() override;
};

} // namespace tf
