/*
 * Translates one pointer report into calls on the input module, chosen by the report's kind.
 */
#include "platform/input/PointerEvent.h"

#include "platform/input/InputModule.h"

namespace tf {

void ApplyPointerEvent(InputModule& input, const PointerEvent& e) {
    using K = PointerEvent::Kind;
    switch (e.kind) {
    case K::MouseMove:
    case K::MouseDown:
    case K::MouseUp:
    case K::Wheel:
        if (e.fromTouch) return;
        if (e.kind == K::Wheel) {
            input.AddScroll(e.scroll);
            return;
        }
        // The position is set before the button, so the module already has the place of the press
        // or release when the button changes.
        input.SetMousePosition(e.position);
        if (e.kind != K::MouseMove) input.SetMouseButton(e.button, e.kind == K::MouseDown);
        return;
    case K::FingerDown:
    case K::FingerUp: input.SetTouch(e.finger, e.kind == K::FingerDown, e.position); return;
    case K::FingerMove: input.MoveTouch(e.finger, e.position); return;
    }
}

} // namespace tf
