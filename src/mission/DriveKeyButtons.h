#pragma once
// DriveKeyButtons: lets a keyboard press the vehicle's on-screen drive controls, so keys and touch drive the
// same buttons.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/DriveButton.h"

namespace tf {

// A bound key (DriveBindings) going down presses its control, one coming up releases it; without a key event
// this frame the control is left as it is, so touch keeps working.
class DriveKeyButtons : public Script {
public:
    Ref<DriveButton> raceButton; // accelerate
    Ref<DriveButton> brakeButton;
    Ref<DriveButton> leftButton;
    Ref<DriveButton> rightButton;
    Ref<DriveButton> nitroButton;

protected:
    void Update() override;
};

} // namespace tf
