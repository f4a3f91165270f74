#pragma once
// DriveButton: one on-screen drive control (accelerate, brake, left, right, nitro, hand brake), pressed while held.
#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

namespace tf {

// What a drive control asks the vehicle (or the robot) to do.
enum class DriveAction { Accelerate, Brake, Left, Right, Nitro, HandBrake };

// Held by a pointer (the mouse or a finger) from press to release, or by keys and the pad through DriveControls.
class DriveButton : public Behaviour, public ui::PointerHandler {
public:
    DriveAction action = DriveAction::Accelerate;
    // Held down by the player; the interface (or a test) sets it.
    bool pressed = false;

    void OnPointerDown(Vector2) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }

protected:
    // A hidden button cannot be held: it would never hear the pointer go up.
    void OnDisable() override { pressed = false; }
};

} // namespace tf
