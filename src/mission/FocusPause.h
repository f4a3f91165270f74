#pragma once
// FocusPause: on the HUD's pause button: when the window loses the focus during play, it presses the
// button, so the player comes back to the pause menu instead of a tractor that drove on alone.
#include "platform/engine/Script.h"

namespace tf {

class FocusPause : public Script {
protected:
    // The button is only shown while the player drives, so menus, dialogs and the pause menu itself are left alone.
    void Update() override;
};

} // namespace tf
