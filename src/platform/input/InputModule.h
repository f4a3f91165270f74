#pragma once
// InputModule: the engine's input state, latched once per frame from what the device backend (or a test) fed.
#include "platform/engine/EngineModule.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <bitset>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// One finger on a touch screen as latched for the current frame: screen pixels, origin bottom-left.
struct Touch {
    int finger = 0;
    Vector2 position;
    bool began = false; // went down this frame
    bool ended = false; // came up this frame (it is gone next frame); a tap within one frame has both
};

// Keys, pointer and named axes. Feeding calls take effect at the start of the next frame, where the
// pressed/released edges of the frame are computed; queries read the state of the current frame.
// Scripts use the static Input facade.
class InputModule : public EngineModule {
public:
    // Feeding, for the device backend and tests.
    void SetKey(KeyCode key, bool down);
    // Buttons 0..2; others are ignored.
    void SetMouseButton(int button, bool down);
    // Pointer position in screen pixels, origin bottom-left.
    void SetMousePosition(Vector2 position);
    // Wheel movement, positive away from the player; summed until the next frame starts.
    void AddScroll(float delta);
    // An analog value (-1..1, clamped) for a named axis, such as a pad stick. It applies at once, and the axis
    // reads whichever of it and the keyboard is further from 0. Set 0 when the stick is released.
    void SetAxisOverride(const std::string& name, float value);
    // A finger went down, moved or came up at a screen position (origin bottom-left). Fingers are told apart by
    // their number; a move or release of a finger that is not down is ignored.
    void SetTouch(int finger, bool down, Vector2 position);
    void MoveTouch(int finger, Vector2 position);
    // The window gained or lost the keyboard focus (an engine without a window never loses it).
    void SetFocus(bool focused);
    // From now on the window keeps the focus whatever the window system says: a scripted run plays as if
    // its player never left the window (another window on the display must not pause it).
    void KeepFocus() { keepFocus_ = true; }

    // State of the current frame.
    bool GetKey(KeyCode key) const;
    // True only in the frame the key went down / up.
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool hasFocus() const { return focused_; }
    // True only in the frame after the focus went away (also when it came back since).
    bool focusLost() const { return focusLost_; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Pointer movement since the previous frame, pixels.
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return {0.f, scroll_}; }
    // Fingers down this frame (and those that came up this frame), in the order they went down.
    const std::vector<Touch>& touches() const { return touches_; }
    // "Horizontal", "Vertical" (keyboard ramp), "Mouse X", "Mouse Y" (pointer delta x 0.1),
    // "Mouse ScrollWheel" (wheel this frame). An unknown name reads 0 with one error line per name.
    float GetAxis(std::string_view name) const;
    // As GetAxis, but keyboard axes read -1, 0 or 1 without the ramp.
    float GetAxisRaw(std::string_view name) const;

    void FrameBegin() override;
    int Order() const override { return -100; }

    // Keyboard axes move towards their target by this many units a second (and back to 0 at the same rate).
    static constexpr float kAxisSensitivity = 3.f;
    static constexpr float kAxisGravity = 3.f;
    // Pointer pixels to "Mouse X" / "Mouse Y" units.
    static constexpr float kMouseAxisScale = 0.1f;

private:
    using KeySet = std::bitset<kKeyCodeCount>;

    float KeyAxisTarget(std::string_view name) const;
    float Combine(std::string_view name, float value) const;
    float Axis(std::string_view name, bool raw) const;

    // Fed since the last frame start.
    KeySet fedHeld_;
    KeySet fedPressed_;
    KeySet fedReleased_;
    Vector2 fedPosition_;
    bool hasPosition_ = false;
    float fedScroll_ = 0.f;
    bool fedFocused_ = true;
    bool keepFocus_ = false;
    bool fedFocusLost_ = false;
    std::vector<Touch> fedTouches_;

    // Latched for the current frame.
    KeySet held_;
    KeySet down_;
    KeySet up_;
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    float scroll_ = 0.f;
    bool focused_ = true;
    bool focusLost_ = false;
    float horizontal_ = 0.f;
    float vertical_ = 0.f;
    std::vector<Touch> touches_;

    std::map<std::string, float, std::less<>> overrides_;
    mutable std::set<std::string, std::less<>> reportedUnknown_;
};

} // namespace tf
