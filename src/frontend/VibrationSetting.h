#pragma once
// VibrationSetting: the settings row that lets the pad rumble on a crash or not; saved at once.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class VibrationSetting : public Script {
public:
    // Shown while vibration is on.
    Ref<SceneObject> mark;

    // Switches vibration on or off, saves it and clicks.
    void Toggle();
    // The saved choice (on when never chosen).
    bool on() const;

protected:
    void OnEnable() override;
};

} // namespace tf
