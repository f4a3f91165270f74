/*
 * Turns a pointer drag into two axis values. A press sets the origin that later drags are measured
 * from, and a release clears the deflection and hands the axes back to Input.
 */
#include "platform/packages/VirtualJoystick.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace tf {

void VirtualJoystick::OnPointerDown(Vector2 screenPosition) {
    held_ = true;
    origin_ = screenPosition;
    value_ = {};
}

void VirtualJoystick::OnDrag(Vector2 screenPosition) {
    if (!held_) return;
    // The lower bound of 1 avoids dividing by a zero radius.
    Vector2 v = (screenPosition - origin_) / std::max(radius, 1.f);
    // The knob stays inside its ring: longer drags keep their direction at full deflection.
    float length = v.magnitude();
    // With a radius of 100, a drag of (300, 400) gives (3, 4), scaled back to (0.6, 0.8).
    value_ = length > 1.f ? v / length : v;
}

void VirtualJoystick::OnPointerUp(Vector2) {
    held_ = false;
    value_ = {};
}

// Without this, a stick disabled while held would keep its last deflection.
void VirtualJoystick::OnDisable() { OnPointerUp({}); }

float VirtualJoystick::axis(std::string_view name) const {
    if (held_ && name == "Horizontal") return value_.x;
    if (held_ && name == "Vertical") return value_.y;
    return Input::GetAxis(name);
}

float VirtualJoystick::GetAxis(std::string_view name) {
    Engine* engine = Engine::Current();
    const VirtualJoystick* stick = engine ? engine->FindObjectOfType<VirtualJoystick>() : nullptr;
    return stick ? stick->axis(name) : Input::GetAxis(name);
}

} // namespace tf
