#pragma once
// PointerHandler: a widget script that follows one pointer (the mouse or a finger) from the moment it goes
// down on the widget until it comes up, such as a held drive button or a wheel being turned.
#include "platform/math/Vector2.h"

namespace tf::ui {

// The UI input module finds a handler on the widget a pointer goes down on (or an ancestor below the canvas)
// when no button or slider takes the press. Points are reference-canvas points (origin top-left, y down).
// Several pointers may hold one handler: it hears the first press and the last release only.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(Vector2 point) = 0;
    // The holding pointer moved (sent every frame it is held, and once more at the release point).
    virtual void OnPointerDrag(Vector2 /*point*/) {}
    virtual void OnPointerUp() = 0;
};

} // namespace tf::ui
