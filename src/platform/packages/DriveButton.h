#pragma once
// DriveButton: one on-screen drive control (accelerate, brake, left, right, nitro, hand brake), pressed while held.
#include "platform/engine/Component.h"

namespace tf {

// What a drive control asks the vehicle (or the robot) to do.
enum class DriveAction { Accelerate, Brake, Left, Right, Nitro, HandBrake };

class DriveButton : public Behaviour {
public:
    DriveAction action = DriveAction::Accelerate;
    // Held down by the player; the interface (or a test) sets it.
    bool pressed = false;

    void OnPointerDown() { pressed = true; }
    void OnPointerUp() { pressed = false; }

protected:
    // A hidden button cannot be held: it would never hear the pointer go up.
    void OnDisable() override { pressed = false; }
};

} // namespace tf
