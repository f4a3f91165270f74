#include "autopilot/VehicleDriver.h"

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"

#include <cmath>

namespace tf {
namespace {

constexpr float kKmh = 3.6f;
// The throttle stays down until the speed is this far over the target (let go, the engine brakes hard at
// once); past kAbove over it the brake is pressed; in between the pedals are left alone, m/s.
constexpr float kThrottleUntil = 0.4f;
constexpr float kAbove = 0.8f;
// Slower than this the brake pedal reverses instead of braking.
constexpr float kStanding = 0.5f;
constexpr float kSteerDeadBand = 1.5f; // degrees: the wheels turn fast at speed, a finer band only chatters
constexpr float kRobotDeadBand = 3.f;  // degrees
constexpr float kRobotFacing = 50.f;   // degrees

Vector3 Flat(const Vector3& v) { return {v.x, 0.f, v.z}; }

// Holds left or right while the wheels are short of the wanted angle: the controller turns them towards
// full lock while a side is held and back towards straight ahead once it is let go.
void Steer(const VehicleController& v, float wanted, DriveCommand& c) {
    const float error = wanted - v.steering();
    c.right = error > kSteerDeadBand;
    c.left = error < -kSteerDeadBand;
}

} // namespace

float ForwardSpeed(const VehicleController& vehicle) { return vehicle.forwardSpeedKmh() / kKmh; }

float TopSpeed(const VehicleController& vehicle) { return vehicle.tuning.topSpeedKmh / kKmh; }

float BearingTo(const Transform& from, const Vector3& target) {
    const Vector3 to = Flat(target - from.position());
    const Vector3 forward = Flat(from.forward());
    const Vector3 right = Flat(from.right());
    return std::atan2(Vector3::Dot(to, right), Vector3::Dot(to, forward)) * Mathf::Rad2Deg;
}

DriveCommand DriveVehicle(const VehicleController& vehicle, const Vector3& target, float targetSpeed) {
    DriveCommand c;
    const Transform& t = vehicle.transform();
    const VehicleTuning& tuning = vehicle.tuning;
    const Vector3 rearAxle = t.TransformPoint({0.f, 0.f, tuning.rearAxle});
    const Vector3 to = Flat(target - rearAxle);
    const float distance = to.magnitude();
    const float alpha = std::atan2(Vector3::Dot(to, Flat(t.right())), Vector3::Dot(to, Flat(t.forward())));
    const float wheelbase = tuning.frontAxle - tuning.rearAxle;
    float wanted = 0.f;
    if (Mathf::Abs(alpha) > Mathf::PI * 0.5f) {
        wanted = alpha > 0.f ? tuning.maxSteerAngle : -tuning.maxSteerAngle;
    } else if (distance > 1e-3f) {
        // Pure pursuit: the arc through the rear axle that meets the target.
        wanted = std::atan(2.f * wheelbase * std::sin(alpha) / distance) * Mathf::Rad2Deg;
    }
    Steer(vehicle, wanted, c);

    const float speed = ForwardSpeed(vehicle);
    if (targetSpeed <= 0.f) {
        c.brake = speed > kStanding;
    } else if (speed < targetSpeed + kThrottleUntil) {
        c.accelerate = true;
    } else if (speed > targetSpeed + kAbove && speed > kStanding) {
        c.brake = true;
    }
    return c;
}

DriveCommand DriveRobot(const Transform& robot, const Vector3& target, bool stop) {
    DriveCommand c;
    const float bearing = BearingTo(robot, target);
    c.right = bearing > kRobotDeadBand;
    c.left = bearing < -kRobotDeadBand;
    c.accelerate = !stop && Mathf::Abs(bearing) < kRobotFacing;
    return c;
}

DriveCommand Reverse(const VehicleController& vehicle) {
    DriveCommand c;
    c.brake = true;
    Steer(vehicle, 0.f, c);
    return c;
}

void Apply(DriveControls& controls, const DriveCommand& command) {
    auto set = [](DriveButton* button, bool pressed) {
        if (button) button->pressed = pressed;
    };
    set(controls.button(DriveAction::Accelerate), command.accelerate);
    set(controls.button(DriveAction::Brake), command.brake);
    set(controls.button(DriveAction::Left), command.left);
    set(controls.button(DriveAction::Right), command.right);
    set(controls.button(DriveAction::Nitro), command.nitro);
}

} // namespace tf
