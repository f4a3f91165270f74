#pragma once
// UiFocusModule: menus played with the arrow keys, the D-pad or the left stick. A focus ring moves between
// the buttons a click could reach, in screen order; A or Enter presses the focused button, B or Escape presses
// the screen's way back.
#include "platform/engine/EngineModule.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

class Button;

// The focus is shown from the first menu key or pad press until a pointer goes down. It starts on the main
// button of what is on screen (the first in screen order when none is marked) and moves there again whenever
// the focused button can no longer be reached (its screen closed, a dialog opened over it). Left and right
// step through the buttons in reading order, up and down move to the nearest button of the row above or
// below; both wrap round.
class UiFocusModule : public EngineModule {
public:
    explicit UiFocusModule(Engine& engine) : engine_(engine) {}

    // The focused button while the ring is shown, else nullptr.
    Button* focused() const;
    // The buttons the focus can reach, in screen order (rows top to bottom, each left to right): interactable,
    // enabled and shown, the button a click at its centre presses, and on a driving HUD inside a dialog.
    static std::vector<Button*> Reachable(const Engine& engine);

    // A screen that reads raw keys (a key binding prompt) takes them from the focus while it listens.
    void TakeKeys(bool taken) { keysTaken_ = taken; }

    void FrameBegin() override;
    // After the pointer has had its turn in the frame.
    int Order() const override { return -40; }

private:
    Engine& engine_;
    Ref<Button> focus_;
    Ref<Button> main_; // the main button on screen when the focus last looked
    bool shown_ = false;
    bool keysTaken_ = false;
};

} // namespace tf::ui
