#pragma once
// VehicleTuning: how a wheeled vehicle is built and how it drives; presets for the farm machines.
#include "platform/math/Vector3.h"

namespace tf {

// Lengths in metres, in the vehicle's local space (x right, y up, z forward) with the origin on the ground
// between the axles when the vehicle stands at rest. Forces in newtons, speeds in km/h, angles in degrees.
struct VehicleTuning {
    float mass = 3500.f;
    // Box collider given to a vehicle that has none.
    Vector3 chassisSize{1.6f, 1.2f, 3.4f};
    Vector3 chassisCenter{0.f, 1.2f, 0.f};
    // Low, so the machine stays on its wheels.
    Vector3 centerOfMass{0.f, 0.5f, 0.f};

    float frontAxle = 1.15f;     // z of the front wheels
    float rearAxle = -1.15f;     // z of the rear wheels
    float frontHalfTrack = 0.8f; // x of the front wheels
    float rearHalfTrack = 0.9f;  // x of the rear wheels
    float frontWheelRadius = 0.45f;
    float rearWheelRadius = 0.75f;

    float suspensionRestLength = 0.3f;
    float suspensionTravel = 0.25f;
    // Spring and dampers per unit of mass (the body's response does not depend on its weight).
    float suspensionStiffness = 25.f;
    float dampingCompression = 2.5f;
    float dampingRelaxation = 3.5f;
    // Tyre grip: the largest push a wheel passes on, as a share of the load on it.
    float frictionSlip = 1.2f;
    // How much of the side grip rolls the body (0 none, 1 all): low keeps it upright in turns.
    float rollInfluence = 0.1f;

    float engineForce = 9000.f;
    float reverseForce = 6000.f;
    float brakeForce = 18000.f;
    // Holds the vehicle back when no pedal is pressed (engine braking, rolling resistance): from top speed
    // it stops in under two seconds on the flat, so letting go of the throttle is a way to stop.
    float coastBrakeForce = 15000.f;
    // The hand brake: stronger than the pedal, and it holds the vehicle wherever the throttle asks.
    float handBrakeForce = 24000.f;
    // Brake force of a disabled controller: it comes to a gentle stop.
    float disabledBrakeForce = 4000.f;
    float topSpeedKmh = 27.f;
    float reverseTopSpeedKmh = 10.f;
    bool frontDrive = true;
    bool rearDrive = true;

    float maxSteerAngle = 35.f;
    // Up to this speed the wheels reach maxSteerAngle; from there the limit falls to steerAngleAtTopSpeed.
    // Full lock up to a field crawl and a firm lock at top speed keep a U-turn on a field inside two lanes.
    float fullLockSpeedKmh = 8.f;
    float steerAngleAtTopSpeed = 17.f;
    float steerSpeed = 90.f; // degrees a second the wheels turn

    float nitroForce = 6000.f;
    float nitroTopSpeedKmh = 36.f;
    float nitroDrainPerSecond = 25.f;
    float nitroRefillPerSecond = 5.f;

    // A copy with every out-of-range field (a negative mass, a zero radius ...) reset to its default, each
    // with a log line.
    VehicleTuning Validated() const;

    // A farm tractor: top speed about 27 km/h, big rear wheels, steady on fields and gentle slopes.
    static VehicleTuning FarmTractor();
    // A combine harvester: slower, heavier and wider.
    static VehicleTuning Harvester();
};

} // namespace tf
