/*
 * Picks one steering source per call, in a fixed order: tilt, then the pad's stick, then a held
 * pointer, and 0 if none applies. Tilt is measured against a stored neutral roll that OnEnable
 * clears and, if a sensor reports, takes at once; otherwise the first tilt reading in steer sets
 * it.
 */
#include "platform/packages/TiltSteering.h"

#include "platform/engine/Engine.h"
#include "platform/input/GamepadModule.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiInputModule.h"

#include <cmath>

namespace tf {
namespace {
// The controller's roll about the axis towards the player, degrees, clockwise positive: turned clockwise,
// gravity leans towards its -x side.
float Roll(const Vector3& g) { return std::atan2(-g.x, g.y) * Mathf::Rad2Deg; }
} // namespace

void TiltSteering::OnEnable() {
    hasNeutral_ = false;
    const GamepadState* pad = GamepadModule::Current();
    if (pad && pad->hasTilt) {
        neutral_ = Roll(pad->tilt);
        hasNeutral_ = true;
    }
}

float TiltSteering::steer() const {
    const GamepadState* pad = GamepadModule::Current();
    if (pad && pad->hasTilt) {
        const float roll = Roll(pad->tilt);
        if (!hasNeutral_) {
            neutral_ = roll;
            hasNeutral_ = true;
        }
        // With a neutral of 10 degrees, a roll of 25 and full lock at 30, the result is 0.5. The
        // minimum of 1 keeps the divisor above zero.
        const float lock = Mathf::Max(fullLockDegrees, 1.f);
        return Mathf::Clamp(Mathf::DeltaAngle(neutral_, roll) / lock, -1.f, 1.f);
    }
    if (pad && pad->connected && pad->steer != 0.f) return Mathf::Clamp(pad->steer, -1.f, 1.f);
    const auto* pointer = engine().GetModule<ui::UiInputModule>();
    const std::optional<Vector2> held = pointer ? pointer->viewPointer() : std::nullopt;
    if (!held) return 0.f;
    const float half = 0.5f * static_cast<float>(Screen::width());
    // On a screen 1000 wide with a reach of 0.6, full lock lies 300 from the centre, so a pointer
    // at x = 650 steers 0.5.
    const float reach = Mathf::Max(fullLockReach, 0.01f) * half;
    return Mathf::Clamp((held->x - half) / reach, -1.f, 1.f);
}

} // namespace tf
