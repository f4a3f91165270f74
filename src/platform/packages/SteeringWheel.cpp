/*
 * Adds up the changes in the pointer's bearing round the wheel's centre to get the wheel's angle.
 * Pointer down stores a first bearing, each drag adds the difference from the last one and moves
 * the knob, and pointer up lets Update run the angle back to 0. Bearings come from the widget's
 * current screen rectangle, so without a widget dragging turns nothing.
 */
#include "platform/packages/SteeringWheel.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Widget.h"

#include <cmath>

namespace tf {
namespace {
// Share of the wheel's radius around the centre where a pointer gives no angle.
constexpr float kCentreShare = 0.15f;
} // namespace

void SteeringWheel::OnPointerDown(Vector2 point) {
    held_ = true;
    hasBearing_ = Bearing(point, lastBearing_);
}

void SteeringWheel::OnPointerDrag(Vector2 point) {
    if (!held_) return;
    float bearing = 0.f;
    if (!Bearing(point, bearing)) return;
    // DeltaAngle takes the short way round: crossing straight down from 179 to -179 degrees adds
    // 2, not -358. Without an earlier bearing, this event only sets the reference, so the wheel
    // doesn't jump.
    if (hasBearing_) angle_ = Mathf::Clamp(angle_ + Mathf::DeltaAngle(lastBearing_, bearing), -maxAngle, maxAngle);
    lastBearing_ = bearing;
    hasBearing_ = true;
    PlaceKnob();
}

void SteeringWheel::OnPointerUp() {
    held_ = false;
    hasBearing_ = false;
}

float SteeringWheel::steer() const { return maxAngle > 0.f ? Mathf::Clamp(angle_ / maxAngle, -1.f, 1.f) : 0.f; }

void SteeringWheel::Update() {
    if (held_ || angle_ == 0.f) return;
    angle_ = Mathf::MoveTowards(angle_, 0.f, returnSpeed * Time::deltaTime());
    PlaceKnob();
}

void SteeringWheel::OnDisable() {
    // Ends a hold in progress too, so a wheel shown again doesn't stay held.
    OnPointerUp();
    angle_ = 0.f;
    PlaceKnob();
}

bool SteeringWheel::Bearing(Vector2 point, float& degrees) const {
    const auto* widget = gameObject()->GetComponent<ui::Widget>();
    if (!widget) return false;
    const ui::Rect r = widget->ScreenRect();
    const float dx = point.x - (r.x + r.width * 0.5f);
    const float dy = point.y - (r.y + r.height * 0.5f);
    // A 200 by 200 wheel ignores pointers within 15 points of its centre.
    const float centre = kCentreShare * 0.5f * Mathf::Min(r.width, r.height);
    if (dx * dx + dy * dy <= centre * centre) return false;
    // Canvas y runs down, so up is -dy.
    degrees = std::atan2(dx, -dy) * Mathf::Rad2Deg;
    return true;
}

void SteeringWheel::PlaceKnob() {
    ui::Widget* k = knob.get();
    const auto* widget = gameObject()->GetComponent<ui::Widget>();
    if (!k || !widget) return;
    const ui::Rect r = widget->ScreenRect();
    // Keeps the knob inside the edge: a 200 point wheel with a 40 point knob gives 100 - 20 = 80.
    const float rim = 0.5f * Mathf::Min(r.width, r.height) - 0.5f * Mathf::Max(k->sizeDelta.x, k->sizeDelta.y);
    const float a = angle_ * Mathf::Deg2Rad;
    const float cx = r.width * 0.5f + rim * std::sin(a), cy = r.height * 0.5f - rim * std::cos(a);
    k->SetRect(cx - k->sizeDelta.x * 0.5f, cy - k->sizeDelta.y * 0.5f, k->sizeDelta.x, k->sizeDelta.y);
}

} // namespace tf
