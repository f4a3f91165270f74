#pragma once
// VehicleDriver: turns "go towards this point at this speed" into the drive buttons a player would hold:
// pure-pursuit steering for the wheeled vehicles (held left or right until the wheels reach the angle the
// curve needs), heading control for the robot, and accelerate / brake for the speed.
#include "platform/math/Vector3.h"

namespace tf {

class DriveControls;
class Transform;
class VehicleController;

// Which drive buttons to hold this frame.
struct DriveCommand {
    bool accelerate = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    bool nitro = false;
};

// Steers a wheeled vehicle for its rear axle to pass through target; targetSpeed in m/s (0 stops it).
DriveCommand DriveVehicle(const VehicleController& vehicle, const Vector3& target, float targetSpeed);
// The robot turns towards target and goes forward once it faces it, unless stop is set.
DriveCommand DriveRobot(const Transform& robot, const Vector3& target, bool stop);
// Backs a stuck vehicle straight out.
DriveCommand Reverse(const VehicleController& vehicle);

// The vehicle's speed along its forward, m/s (negative reversing).
float ForwardSpeed(const VehicleController& vehicle);
// The top speed of its tuning, m/s.
float TopSpeed(const VehicleController& vehicle);
// Signed angle on the ground from the object's forward to the direction of target, degrees (positive right).
float BearingTo(const Transform& from, const Vector3& target);

// Holds the buttons of the command on the controls (the buttons a player presses on the screen).
void Apply(DriveControls& controls, const DriveCommand& command);

} // namespace tf
