/*
 * Gathers pad input as it arrives and turns it into per-frame state. Sticks, triggers and held
 * buttons write state_ at once, while presses set pending flags that FrameBegin moves into state_
 * for one frame. FrameBegin then hands steering, throttle and Start to InputModule as axis
 * overrides and the Escape key, so it has to run before that module latches.
 */
#include "platform/input/GamepadModule.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tf {
namespace {
float DeadZone(float v) {
    v = std::clamp(v, -1.f, 1.f);
    const float a = std::fabs(v);
    if (a < GamepadModule::kDeadZone) return 0.f;
    // Rescales the travel beyond the dead zone to 0..1 so the output grows from 0 without a jump:
    // 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
    return std::copysign((a - GamepadModule::kDeadZone) / (1.f - GamepadModule::kDeadZone), v);
}
// The stick's menu position along one axis: past kMenuPush it points, back under kMenuRelease it is centred.
int MenuStick(int was, float v) {
    constexpr float kMenuPush = 0.5f, kMenuRelease = 0.3f;
    if (std::fabs(v) >= kMenuPush) return v > 0.f ? 1 : -1;
    // Between the two limits the earlier position stands, so a stick trembling around half way
    // (0.55, 0.45, 0.52) counts as one push.
    return std::fabs(v) < kMenuRelease ? 0 : was;
}
} // namespace

const GamepadState* GamepadModule::Current() {
    const Engine* e = Engine::Current();
    const GamepadModule* pad = e ? e->GetModule<GamepadModule>() : nullptr;
    return pad ? &pad->state_ : nullptr;
}

void GamepadModule::SetConnected(bool connected) {
    if (!connected) state_ = {};
    state_.connected = connected;
}

void GamepadModule::SetStick(float x) {
    state_.steer = DeadZone(x);
    const int was = stickX_;
    stickX_ = MenuStick(stickX_, x);
    // Only a change to a new side presses, so a held stick moves the menu once.
    if (stickX_ != was && stickX_ != 0) PressDirection(stickX_ > 0 ? PadDirection::Right : PadDirection::Left);
}

void GamepadModule::SetStickY(float y) {
    const int was = stickY_;
    stickY_ = MenuStick(stickY_, y);
    if (stickY_ != was && stickY_ != 0) PressDirection(stickY_ > 0 ? PadDirection::Down : PadDirection::Up);
}

void GamepadModule::SetTilt(Vector3 acceleration) {
    if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z)) return;
    state_.tilt = acceleration;
    state_.hasTilt = true;
}

void GamepadModule::SetTriggers(float accelerate, float brake) {
    state_.accelerate = std::max(DeadZone(accelerate), 0.f);
    state_.brake = std::max(DeadZone(brake), 0.f);
}

void GamepadModule::SetLook(float x, float y) {
    state_.lookX = DeadZone(x);
    state_.lookY = DeadZone(y);
}

void GamepadModule::FrameBegin() {
    state_.pause = startPending_;
    startPending_ = false;
    state_.view = viewPending_;
    viewPending_ = false;
    state_.accept = std::exchange(acceptPending_, false);
    state_.back = std::exchange(backPending_, false);
    // The indices follow the order of PadDirection, which PressDirection casts to an index.
    state_.menuUp = std::exchange(directionPending_[0], false);
    state_.menuDown = std::exchange(directionPending_[1], false);
    state_.menuLeft = std::exchange(directionPending_[2], false);
    state_.menuRight = std::exchange(directionPending_[3], false);
    InputModule* input = engine_.GetModule<InputModule>();
    if (!input) return;
    // A connected pad also drives the named axes, like the keyboard does; they are released once when it goes.
    if (state_.connected || axesSet_) {
        input->SetAxisOverride("Horizontal", state_.steer);
        input->SetAxisOverride("Vertical", state_.accelerate - state_.brake);
        axesSet_ = state_.connected;
    }
    // Start is the pause key for one frame.
    if (state_.pause) {
        input->SetKey(KeyCode::Escape, true);
        escapeHeld_ = true;
    } else if (escapeHeld_) {
        input->SetKey(KeyCode::Escape, false);
        escapeHeld_ = false;
    }
}

} // namespace tf
