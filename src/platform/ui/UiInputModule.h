#pragma once
// UiInputModule: turns pointers (the mouse and every finger on a touch screen) into button clicks, slider
// drags and held widgets on the active canvases, and keeps the hover and press state that the drawing shows.
// A click is a press and release on the same button; a pointer handler (a drive button, a steering wheel)
// follows its pointer from press to release. Each finger is a pointer of its own, so one can hold a drive
// button while another steers.
#include "platform/engine/EngineModule.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

#include <optional>
#include <vector>

namespace tf {
class Behaviour;
class Engine;
} // namespace tf

namespace tf::ui {

class Button;
class PointerHandler;
class Slider;

class UiInputModule : public EngineModule {
public:
    // The mouse's pointer number; fingers use their own (0 and up).
    static constexpr int kMouse = -1;

    explicit UiInputModule(Engine& engine) : engine_(engine) {}

    // The reference-canvas point (1280 x 720, origin top-left) under a screen pixel position (origin
    // bottom-left) of the current window size.
    static Vector2 ScreenToCanvas(const Vector2& screen);

    // The button under the mouse.
    Button* hovered() const { return hovered_.get(); }
    // The button a pointer went down on (the mouse by default).
    Button* pressed(int pointer = kMouse) const;
    Slider* dragging(int pointer = kMouse) const;
    // The widget script that follows a pointer, such as a held drive button or a wheel being turned.
    PointerHandler* handler(int pointer = kMouse) const;
    // Whether some pointer holds the button down while it is over it (drawn pressed).
    bool IsHeld(const Button& button) const;
    // A pointer is held after going down on no widget of any canvas: on the view of the scene itself.
    bool pointerOnView() const { return viewPointer().has_value(); }
    // The screen position (pixels, origin bottom-left) of the first pointer held on the view, if any.
    std::optional<Vector2> viewPointer() const;
    // While blocked (the pointer is over an immediate-mode GUI control), the canvases get no presses.
    void SetBlocked(bool blocked) { blocked_ = blocked; }

    void FrameBegin() override;
    // After input has latched the frame's pointer state.
    int Order() const override { return -50; }

private:
    // One pointer from its press to its release.
    struct Pointer {
        int id = kMouse;
        Vector2 screen;    // pixels, origin bottom-left
        Vector2 point;     // reference-canvas point
        bool over = false; // over the button it pressed
        Ref<Button> pressed;
        Ref<Slider> dragging;
        Ref<Behaviour> handler;
        bool onView = false;
    };

    void Down(Pointer& p);
    void Held(Pointer& p);
    void Up(Pointer& p);
    const Pointer* Find(int id) const;
    bool HandlerHeldByOther(const Pointer& p) const;

    // Whether the button under the mouse must be found again: the mouse moved or went down or up, the block
    // changed, or the hovered button went away or can no longer be pressed. Otherwise it stays as found.
    bool HoverStale(const Vector2& mousePoint, bool mouseChanged) const;

    Engine& engine_;
    Ref<Button> hovered_;
    // Where the mouse was (and whether blocked) when hovered_ was found; unset until the first frame.
    std::optional<Vector2> hoverPoint_;
    bool hoverBlocked_ = false;
    bool hoverFound_ = false; // hovered_ held a button when it was found
    std::vector<Pointer> pointers_;
    bool blocked_ = false;
};

} // namespace tf::ui
