#pragma once
// PointerEvent: one mouse or touch report of the window, as the device backend hands it to the engine's input.
#include "platform/math/Vector2.h"

namespace tf {

class InputModule;

struct PointerEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, FingerDown, FingerMove, FingerUp } kind = Kind::MouseMove;
    // A mouse report that the window system made up from a touch: the finger's own reports count instead.
    bool fromTouch = false;
    int button = 0;     // mouse: 0 left, 1 right, 2 middle, -1 another
    int finger = 0;     // touch: the finger's number
    Vector2 position;   // screen pixels, origin bottom-left (not used by Wheel)
    float scroll = 0.f; // Wheel: positive away from the player
};

// Feeds the report into input; mouse reports made from touches are dropped, so nothing is pressed twice.
void ApplyPointerEvent(InputModule& input, const PointerEvent& event);

} // namespace tf
