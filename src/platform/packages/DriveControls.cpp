#include "platform/packages/DriveControls.h"

#include "platform/engine/Engine.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/Input.h"

namespace tf {
namespace {
// A trigger or stick past this share of its travel holds the action.
constexpr float kPadPress = 0.3f;

bool PadPressed(DriveAction action) {
    const GamepadState* pad = GamepadModule::Current();
    if (!pad || !pad->connected) return false;
    switch (action) {
    case DriveAction::Accelerate: return pad->accelerate > kPadPress;
    case DriveAction::Brake: return pad->brake > kPadPress;
    case DriveAction::Left: return pad->steer < -kPadPress;
    case DriveAction::Right: return pad->steer > kPadPress;
    case DriveAction::Nitro: return pad->nitro;
    }
    return false;
}
} // namespace

DriveButton* DriveControls::button(DriveAction action) const {
    switch (action) {
    case DriveAction::Accelerate: return accelerate.get();
    case DriveAction::Brake: return brake.get();
    case DriveAction::Left: return left.get();
    case DriveAction::Right: return right.get();
    case DriveAction::Nitro: return nitro.get();
    }
    return nullptr;
}

bool DriveControls::IsPressed(DriveAction action) const {
    const DriveButton* b = button(action);
    return (b && b->pressed && b->isActiveAndEnabled()) || KeyPressed(action);
}

bool DriveControls::KeyPressed(DriveAction action) {
    if (PadPressed(action)) return true;
    switch (action) {
    case DriveAction::Accelerate: return Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
    case DriveAction::Brake: return Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
    case DriveAction::Left: return Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow);
    case DriveAction::Right: return Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow);
    case DriveAction::Nitro: return Input::GetKey(KeyCode::LeftShift);
    }
    return false;
}

DriveControls* DriveControls::Find(Engine& engine) { return engine.FindObjectOfType<DriveControls>(); }

bool DriveControls::Pressed(const DriveControls* controls, DriveAction action) {
    return controls ? controls->IsPressed(action) : KeyPressed(action);
}

void DriveControls::Awake() {
    for (DriveButton* b : gameObject()->GetComponentsInChildren<DriveButton>(true)) {
        Ref<DriveButton>* slot = nullptr;
        switch (b->action) {
        case DriveAction::Accelerate: slot = &accelerate; break;
        case DriveAction::Brake: slot = &brake; break;
        case DriveAction::Left: slot = &left; break;
        case DriveAction::Right: slot = &right; break;
        case DriveAction::Nitro: slot = &nitro; break;
        }
        if (!*slot) *slot = Ref<DriveButton>(b);
    }
}

} // namespace tf
