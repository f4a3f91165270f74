#include "platform/input/GamepadModule.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputModule.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
float DeadZone(float v) {
    v = std::clamp(v, -1.f, 1.f);
    const float a = std::fabs(v);
    if (a < GamepadModule::kDeadZone) return 0.f;
    return std::copysign((a - GamepadModule::kDeadZone) / (1.f - GamepadModule::kDeadZone), v);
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

void GamepadModule::SetStick(float x) { state_.steer = DeadZone(x); }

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
