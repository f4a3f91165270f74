#pragma once
// DriveKeyButtons: lets a keyboard press the vehicle's on-screen drive controls, so keys and touch drive the
// same buttons.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/DriveButton.h"

namespace tf {

// A key going down presses its control, a key coming up releases it; without a key event this frame the
// control is left as it is, so touch keeps working.
class DriveKeyButtons : public Script {
public:
    Ref<DriveButton> raceButton;  // accelerate: W or Up
    Ref<DriveButton> brakeButton; // S or Down
    Ref<DriveButton> leftButton;  // A or Left
    Ref<DriveButton> rightButton; // D or Right
    Ref<DriveButton> nitroButton; // F

protected:
    void Update() override;
};

} // namespace tf
