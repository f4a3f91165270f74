#pragma once
// VirtualJoystick: an on-screen stick; a drag away from where the pointer went down sets "Horizontal" and "Vertical".
#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

#include <string_view>

namespace tf {

// Axes run -1..1 (right and up positive) and reach full deflection at radius pixels of drag. While the stick
// is not held, it reads the input axes of the same names (keys, pad), so one call serves every control.
class VirtualJoystick : public Behaviour {
public:
    // Drag in pixels for a full deflection.
    float radius = 100.f;

    // Pointer events in screen pixels, origin bottom-left, y up (as Input reports the pointer).
    void OnPointerDown(Vector2 screenPosition);
    void OnDrag(Vector2 screenPosition);
    void OnPointerUp(Vector2 screenPosition);
    bool held() const { return held_; }

    // "Horizontal" or "Vertical" of this stick; other names read the input axis.
    float axis(std::string_view name) const;
    // The axis of the first enabled stick in the current engine, or the input axis when there is none.
    static float GetAxis(std::string_view name);

protected:
    void OnDisable() override;

private:
    Vector2 origin_;
    Vector2 value_;
    bool held_ = false;
};

} // namespace tf
