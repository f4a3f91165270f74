#pragma once
// UiInputModule: turns the pointer into button clicks and slider drags on the active canvases, and keeps
// the hover and press state that the drawing shows. A click is a press and release on the same button;
// drive buttons are held from press to release, and a steering wheel is turned while the pointer drags it.
#include "platform/engine/EngineModule.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tf {
class DriveButton;
class Engine;
class SteeringWheel;
} // namespace tf

namespace tf::ui {

class Button;
class Slider;

class UiInputModule : public EngineModule {
public:
    explicit UiInputModule(Engine& engine) : engine_(engine) {}

    // The reference-canvas point (1280 x 720, origin top-left) under a screen pixel position (origin
    // bottom-left) of the current window size.
    static Vector2 ScreenToCanvas(const Vector2& screen);

    Button* hovered() const { return hovered_.get(); }
    // The button held down under the pointer.
    Button* pressed() const { return pressed_.get(); }
    Slider* dragging() const { return dragging_.get(); }
    // The drive button (accelerate, brake, ...) held down by the pointer.
    DriveButton* holding() const { return holding_.get(); }
    // The steering wheel the pointer is turning.
    SteeringWheel* turning() const { return turning_.get(); }
    // The pointer is held after going down on no widget of any canvas: on the view of the scene itself.
    bool pointerOnView() const { return onView_; }
    // While blocked (the pointer is over an immediate-mode GUI control), the canvases get no presses.
    void SetBlocked(bool blocked) { blocked_ = blocked; }

    void FrameBegin() override;
    // After input has latched the frame's pointer state.
    int Order() const override { return -50; }

private:
    Engine& engine_;
    Ref<Button> hovered_;
    Ref<Button> pressed_;
    Ref<Slider> dragging_;
    Ref<DriveButton> holding_;
    Ref<SteeringWheel> turning_;
    bool onView_ = false;
    bool blocked_ = false;
};

} // namespace tf::ui
