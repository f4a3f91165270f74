/*
 * Checks a vehicle's tuning and supplies the ready-made presets. Validated walks a table of member
 * pointers, so one loop applies the same test to each listed field, and then compares two speeds
 * with each other. Fields outside the table, such as the axle offsets, where a negative value is
 * normal, are copied as they are.
 */
#include "platform/packages/VehicleTuning.h"

#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <string>

namespace tf {
namespace {

// A field of the tuning and the range it must keep.
struct FloatField {
    const char* name;
    // Pointer to member, so the same entry reads the field from the copy and its replacement from
    // the defaults.
    float VehicleTuning::*field;
    bool zeroAllowed;
};

constexpr FloatField kFields[] = {
    {"mass", &VehicleTuning::mass, false},
    {"frontWheelRadius", &VehicleTuning::frontWheelRadius, false},
    {"rearWheelRadius", &VehicleTuning::rearWheelRadius, false},
    {"suspensionRestLength", &VehicleTuning::suspensionRestLength, false},
    {"suspensionTravel", &VehicleTuning::suspensionTravel, false},
    {"suspensionStiffness", &VehicleTuning::suspensionStiffness, false},
    {"dampingCompression", &VehicleTuning::dampingCompression, true},
    {"dampingRelaxation", &VehicleTuning::dampingRelaxation, true},
    {"frictionSlip", &VehicleTuning::frictionSlip, false},
    {"rollInfluence", &VehicleTuning::rollInfluence, true},
    {"engineForce", &VehicleTuning::engineForce, true},
    {"reverseForce", &VehicleTuning::reverseForce, true},
    {"brakeForce", &VehicleTuning::brakeForce, true},
    {"coastBrakeForce", &VehicleTuning::coastBrakeForce, true},
    {"handBrakeForce", &VehicleTuning::handBrakeForce, true},
    {"disabledBrakeForce", &VehicleTuning::disabledBrakeForce, true},
    {"topSpeedKmh", &VehicleTuning::topSpeedKmh, false},
    {"reverseTopSpeedKmh", &VehicleTuning::reverseTopSpeedKmh, false},
    {"maxSteerAngle", &VehicleTuning::maxSteerAngle, true},
    {"fullLockSpeedKmh", &VehicleTuning::fullLockSpeedKmh, true},
    {"steerAngleAtTopSpeed", &VehicleTuning::steerAngleAtTopSpeed, true},
    {"steerSpeed", &VehicleTuning::steerSpeed, false},
    {"nitroForce", &VehicleTuning::nitroForce, true},
    {"nitroTopSpeedKmh", &VehicleTuning::nitroTopSpeedKmh, false},
    {"nitroDrainPerSecond", &VehicleTuning::nitroDrainPerSecond, true},
    {"nitroRefillPerSecond", &VehicleTuning::nitroRefillPerSecond, true},
};

} // namespace

VehicleTuning VehicleTuning::Validated() const {
    const VehicleTuning defaults;
    VehicleTuning t = *this;
    for (const FloatField& f : kFields) {
        float v = t.*f.field;
        // The finite test is needed for infinity, which would pass both comparisons.
        bool ok = std::isfinite(v) && (f.zeroAllowed ? v >= 0.f : v > 0.f);
        // The one field with an upper limit: 1 is accepted, while 1.2 goes back to 0.1.
        if (f.field == &VehicleTuning::rollInfluence) ok = ok && v <= 1.f;
        if (ok) continue;
        Log::Error(std::string("VehicleTuning.") + f.name + " is out of range; the default is used");
        // The replacement is the struct's own default, not the preset's value: a harvester with a
        // negative mass ends up at 3500, not 9000.
        t.*f.field = defaults.*f.field;
    }
    // Runs after the loop, when both speeds are known to be finite and topSpeedKmh is above zero.
    if (t.fullLockSpeedKmh >= t.topSpeedKmh) {
        Log::Error("VehicleTuning.fullLockSpeedKmh is not below topSpeedKmh; the default is used");
        // Half the top speed caps the default for slow vehicles: with a top speed of 6 the result
        // is min(8, 3) = 3, still below it.
        t.fullLockSpeedKmh = Mathf::Min(defaults.fullLockSpeedKmh, 0.5f * t.topSpeedKmh);
    }
    return t;
}

VehicleTuning VehicleTuning::FarmTractor() { return VehicleTuning{}; }

// Starts from the tractor's defaults, so what is not set here, such as the suspension, the tyre
// grip and the nitro drain, stays the same as there.
VehicleTuning VehicleTuning::Harvester() {
    VehicleTuning t;
    t.mass = 9000.f;
    t.chassisSize = {3.0f, 2.4f, 6.5f};
    // With a height of 2.4 the box spans 0.9 to 3.3 m above the ground.
    t.chassisCenter = {0.f, 2.1f, 0.f};
    t.centerOfMass = {0.f, 0.9f, 0.f};
    t.frontAxle = 2.0f;
    t.rearAxle = -2.0f;
    t.frontHalfTrack = 1.4f;
    t.rearHalfTrack = 1.3f;
    t.frontWheelRadius = 0.8f;
    t.rearWheelRadius = 0.55f;
    t.engineForce = 16000.f;
    t.reverseForce = 11000.f;
    t.brakeForce = 45000.f;
    // 30000 N on 9000 kg is about 3.3 m/s², which takes 18 km/h (5 m/s) to rest in roughly 1.5 s.
    t.coastBrakeForce = 30000.f;
    t.handBrakeForce = 60000.f;
    t.disabledBrakeForce = 9000.f;
    t.topSpeedKmh = 18.f;
    t.reverseTopSpeedKmh = 7.f;
    t.maxSteerAngle = 30.f;
    t.fullLockSpeedKmh = 4.f;
    t.steerAngleAtTopSpeed = 15.f;
    t.steerSpeed = 60.f;
    t.nitroForce = 9000.f;
    t.nitroTopSpeedKmh = 24.f;
    return t;
}

} // namespace tf
