#pragma once
// Vehicle test scenes: flat ground, a HUD with the six drive buttons, and a machine to drive.
#include "platform/math/Mathf.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/PhysicsFixture.h"

namespace tf::test {

class VehicleFixture : public PhysicsFixture {
protected:
    VehicleFixture() {
        Ground();
        SceneObject* hud = engine->CreateObject("Hud");
        auto batch = engine->BatchActivation();
        for (DriveAction a : {DriveAction::Accelerate, DriveAction::Brake, DriveAction::Left, DriveAction::Right,
                              DriveAction::Nitro, DriveAction::HandBrake})
            hud->CreateChild("Button")->AddComponent<DriveButton>()->action = a;
        controls = hud->AddComponent<DriveControls>();
    }

    VehicleController* Machine(const std::string& name, const VehicleTuning& tuning, const Vector3& position = {},
                               float yawDegrees = 0.f) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yawDegrees, 0));
        auto batch = engine->BatchActivation();
        auto* v = o->AddComponent<VehicleController>();
        v->tuning = tuning;
        return v;
    }
    void Hold(DriveAction a, bool pressed = true) { controls->button(a)->pressed = pressed; }
    // Heading about up, degrees in (-180, 180]: 0 along +z, negative towards -x (left).
    static float Yaw(const Component* v) { return Mathf::DeltaAngle(0.f, v->transform().eulerAngles().y); }
    // Cosine of the tilt from upright.
    static float Upright(const Component* v) { return v->transform().up().y; }

    DriveControls* controls = nullptr;
};

} // namespace tf::test
