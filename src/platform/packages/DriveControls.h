#pragma once
// DriveControls: the set of drive buttons a vehicle or the robot reads, with the keyboard as a second hand.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/packages/DriveButton.h"
#include "platform/packages/SteeringWheel.h"
#include "platform/packages/TiltSteering.h"

namespace tf {

class Engine;

// An action counts as pressed while its button is pressed (enabled on an active object), one of its bound keys
// is held or its bound pad control holds it (see DriveBindings for the defaults). Besides the left and right
// buttons, an on-screen wheel or tilt steering may give an analog steer while it is shown.
class DriveControls : public Behaviour {
public:
    Ref<DriveButton> accelerate;
    Ref<DriveButton> brake;
    Ref<DriveButton> left;
    Ref<DriveButton> right;
    Ref<DriveButton> nitro;
    Ref<DriveButton> handBrake;
    Ref<SteeringWheel> wheel;
    Ref<TiltSteering> tilt;

    // The button of an action, nullptr when unset or gone.
    DriveButton* button(DriveAction action) const;
    bool IsPressed(DriveAction action) const;
    // Keys alone, for a driver without on-screen controls.
    static bool KeyPressed(DriveAction action);
    // The first enabled controls in the engine's scene, nullptr when there are none.
    static DriveControls* Find(Engine& engine);
    // controls->IsPressed, or the keys alone when controls is null.
    static bool Pressed(const DriveControls* controls, DriveAction action);
    // -1 full left .. 1 full right from the wheel or the tilt, whichever is shown (enabled on an active
    // object); 0 when neither is. Null controls steer 0.
    static float AnalogSteer(const DriveControls* controls);

protected:
    // Empty slots take the buttons, wheel and tilt found on this object and its children.
    void Awake() override;
};

} // namespace tf
