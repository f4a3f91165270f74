#pragma once
// PauseKeys: Escape or P pauses while driving, and on the pause menu Escape or P resumes.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

namespace ui {
class Button;
} // namespace ui

// Works through the HUD's own buttons: a key does what a click would, so the pause only opens while the pause
// button is shown (driving), and statements, results and menus are left alone. The game pad's Start arrives
// as Escape. Sits on an object that stays active while the game is paused.
class PauseKeys : public Script {
public:
    Ref<ui::Button> pauseButton;
    Ref<ui::Button> resumeButton;

protected:
    void Update() override;
};

} // namespace tf
