#pragma once
// SteeringWheel: an on-screen wheel the player turns by dragging round its centre; it springs back to the
// centre when let go, and steers in proportion to its angle.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerHandler.h"

namespace tf {

namespace ui {
class Widget;
} // namespace ui

// Sits on the wheel's widget (its rectangle gives the centre). A drag turns the wheel by the angle the pointer
// sweeps round the centre, up to maxAngle either way; a pointer close to the centre has no clear angle and is
// ignored. Released (or hidden), the wheel returns at returnSpeed.
class SteeringWheel : public Script, public ui::PointerHandler {
public:
    // Degrees either way at full lock.
    float maxAngle = 120.f;
    // Degrees a second back towards the centre once released.
    float returnSpeed = 360.f;
    // Drawn on the rim at the wheel's angle, so the player sees it turn; optional.
    Ref<ui::Widget> knob;

    // Pointer events in reference-canvas points (origin top-left, y down), as the UI input module sends them.
    void OnPointerDown(Vector2 point) override;
    void OnPointerDrag(Vector2 point) override;
    void OnPointerUp() override;
    bool held() const { return held_; }

    // Degrees, positive clockwise (steering right).
    float angle() const { return angle_; }
    // -1 full left .. 1 full right, in proportion to the angle.
    float steer() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The pointer's bearing round the centre, degrees clockwise from straight up; false too near the centre.
    bool Bearing(Vector2 point, float& degrees) const;
    void PlaceKnob();

    float angle_ = 0.f;
    float lastBearing_ = 0.f;
    bool hasBearing_ = false;
    bool held_ = false;
};

} // namespace tf
