#pragma once
// SteeringScheme: shows the on-screen steering the player chose in the menu (arrow buttons, tilt or a wheel)
// on the drive controls it sits with.
#include "platform/engine/Script.h"

namespace tf {

// The steering schemes, as saved under "Controls".
enum class SteerScheme { Arrows = 0, Tilt = 1, Wheel = 2 };

// Needs DriveControls on the same object. When it wakes it shows the saved scheme: the left and right
// buttons for the arrows, the tilt steering for tilt, the wheel for the wheel; accelerate, brake and nitro
// stay in every scheme, and keys and the pad drive in every scheme.
class SteeringScheme : public Script {
public:
    // Shows the scheme's steering and hides the others'; the saved choice is left alone.
    void Show(SteerScheme scheme);
    SteerScheme shown() const { return shown_; }

    // The saved choice; a value that names no scheme is logged and taken as the arrow buttons.
    static SteerScheme Saved();

protected:
    void Awake() override;

private:
    SteerScheme shown_ = SteerScheme::Arrows;
};

} // namespace tf
