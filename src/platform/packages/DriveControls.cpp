/*
 * Merges on-screen buttons, bound keys and the gamepad into one pressed answer per action, and
 * gives a separate analog steer from the wheel or tilt. Awake fills the slots that IsPressed and
 * AnalogSteer later read. The static methods accept null controls, so a driver without on-screen
 * controls still answers to keys and pad through KeyPressed.
 */
#include "platform/packages/DriveControls.h"

#include "platform/engine/Engine.h"
#include "platform/input/GamepadModule.h"
#include "platform/packages/DriveBindings.h"

namespace tf {

DriveButton* DriveControls::button(DriveAction action) const {
    switch (action) {
    case DriveAction::Accelerate: return accelerate.get();
    case DriveAction::Brake: return brake.get();
    case DriveAction::Left: return left.get();
    case DriveAction::Right: return right.get();
    case DriveAction::Nitro: return nitro.get();
    case DriveAction::HandBrake: return handBrake.get();
    }
    return nullptr;
}

bool DriveControls::IsPressed(DriveAction action) const {
    const DriveButton* b = button(action);
    // A button that is hidden or disabled does not count even if its pressed flag is set; the keys
    // and pad are then still asked.
    return (b && b->pressed && b->isActiveAndEnabled()) || KeyPressed(action);
}

bool DriveControls::KeyPressed(DriveAction action) {
    const DriveBindings& bindings = DriveBindings::Current();
    const GamepadState* pad = GamepadModule::Current();
    // The D-pad steers step by step, as the arrow keys do, whatever the stick is bound to.
    const bool dpad =
        pad && pad->connected &&
        ((action == DriveAction::Left && pad->dpadLeft) || (action == DriveAction::Right && pad->dpadRight));
    return dpad || (pad && bindings.PadHeld(action, *pad)) || bindings.KeyHeld(action);
}

DriveControls* DriveControls::Find(Engine& engine) { return engine.FindObjectOfType<DriveControls>(); }

bool DriveControls::Pressed(const DriveControls* controls, DriveAction action) {
    return controls ? controls->IsPressed(action) : KeyPressed(action);
}

float DriveControls::AnalogSteer(const DriveControls* controls) {
    if (!controls) return 0.f;
    // A shown wheel decides alone: when it is centred the result is 0 and the tilt is not
    // consulted.
    if (const SteeringWheel* w = controls->wheel.get(); w && w->isActiveAndEnabled()) return w->steer();
    if (const TiltSteering* t = controls->tilt.get(); t && t->isActiveAndEnabled()) return t->steer();
    return 0.f;
}

void DriveControls::Awake() {
    if (!wheel) wheel = Ref<SteeringWheel>(gameObject()->GetComponentInChildren<SteeringWheel>(true));
    if (!tilt) tilt = Ref<TiltSteering>(gameObject()->GetComponentInChildren<TiltSteering>(true));
    for (DriveButton* b : gameObject()->GetComponentsInChildren<DriveButton>(true)) {
        Ref<DriveButton>* slot = nullptr;
        switch (b->action) {
        case DriveAction::Accelerate: slot = &accelerate; break;
        case DriveAction::Brake: slot = &brake; break;
        case DriveAction::Left: slot = &left; break;
        case DriveAction::Right: slot = &right; break;
        case DriveAction::Nitro: slot = &nitro; break;
        case DriveAction::HandBrake: slot = &handBrake; break;
        }
        // A slot set beforehand is kept, and among several buttons with the same action the first
        // one found wins.
        if (!*slot) *slot = Ref<DriveButton>(b);
    }
}

} // namespace tf
