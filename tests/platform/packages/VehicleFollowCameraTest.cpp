// The follow camera: behind and above the vehicle, trailing it smoothly, turning after it without overshoot,
// aimed a little ahead of it, and never behind a wall.
#include "VehicleFixture.h"

#include "platform/packages/VehicleFollowCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

namespace tf::test {
namespace {

using VehicleCamera = VehicleFixture;

TEST_F(VehicleCamera, TrailsTheVehicleBehindAndAboveAndLooksAtIt) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {}, 90.f);
    auto* rig = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
    rig->distance = 6.f;
    rig->height = 2.f;
    Step();
    // Found the vehicle by itself and took its place at once: behind a tractor facing +x is -x.
    const Transform& cam = rig->transform();
    EXPECT_NEAR(cam.position().x, tractor->transform().position().x - 6.f, 0.05f);
    EXPECT_NEAR(cam.position().y, tractor->transform().position().y + 2.f, 0.05f);

    // The distance behind stays the set one: speeding away, stopping and reversing alike.
    Hold(DriveAction::Accelerate);
    StepSeconds(4.f);
    EXPECT_NEAR(tractor->transform().position().x - cam.position().x, 6.f, 0.1f) << "speeding away";
    Hold(DriveAction::Accelerate, false);
    Hold(DriveAction::Brake);
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        ASSERT_GT(tractor->transform().position().x - cam.position().x, 5.9f) << "frame " << frame << " braking";
    }
    ASSERT_LT(Vector3::Dot(tractor->GetComponent<Rigidbody>()->velocity(), tractor->transform().forward()), -0.5f)
        << "reversing";
    Hold(DriveAction::Brake, false);
    const Vector3 car = tractor->transform().position();
    Vector3 aim = (car + Vector3::up() * rig->lookHeight - cam.position()).normalized();
    EXPECT_GT(Vector3::Dot(cam.forward(), aim), 0.99f) << "looking at it";

    // A sudden jump of the target is followed over several frames, not in one.
    tractor->transform().SetPosition(car + Vector3(0, 0, 20));
    Step();
    EXPECT_LT(cam.position().z, 10.f);
    StepSeconds(3.f);
    EXPECT_NEAR(cam.position().z, tractor->transform().position().z, 0.5f);
}

// Heading of a transform's forward on the ground, degrees (0 along +z).
float HeadingOf(const Transform& t) {
    const Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

// Through a sharp turn at speed the view turns after the vehicle, the same way, never further than it did and
// never more than its lag behind; once the vehicle runs straight the view settles on its heading, aiming
// ahead of it.
TEST_F(VehicleCamera, TurnsAfterTheVehicleWithoutOvershootAndAimsAhead) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    auto* rig = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
    Hold(DriveAction::Accelerate);
    StepSeconds(6.f);
    const Transform& cam = rig->transform();
    EXPECT_NEAR(HeadingOf(cam), Yaw(tractor), 0.5f);

    const float startCam = HeadingOf(cam), startCar = Yaw(tractor);
    float camTurned = 0.f, carTurned = 0.f, previousCam = 0.f;
    Hold(DriveAction::Left);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        camTurned = Mathf::DeltaAngle(startCam, HeadingOf(cam));
        carTurned = Mathf::DeltaAngle(startCar, Yaw(tractor));
        ASSERT_LE(camTurned, 0.5f) << "frame " << frame << ": turned the wrong way";
        ASSERT_GE(camTurned, carTurned - rig->maxYawLag - 0.5f) << "frame " << frame;
        ASSERT_LE(camTurned, previousCam + 0.01f) << "frame " << frame << ": swung back";
        previousCam = camTurned;
    }
    ASSERT_LT(carTurned, -60.f) << "a real turn";
    EXPECT_GT(camTurned, carTurned) << "the view trails the turn";

    Hold(DriveAction::Left, false);
    float leastLag = 1000.f;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float lag = Mathf::DeltaAngle(Yaw(tractor), HeadingOf(cam));
        ASSERT_GE(lag, -0.5f) << "frame " << frame << ": swung past the vehicle";
        leastLag = Mathf::Min(leastLag, Mathf::Abs(lag));
    }
    EXPECT_LT(leastLag, 1.f);
    // It aims beyond the vehicle: the view's centre line passes above the point it would aim at on the vehicle.
    const Vector3 onVehicle = tractor->transform().position() + Vector3::up() * rig->lookHeight;
    const Vector3 toVehicle = (onVehicle - cam.position()).normalized();
    EXPECT_GT(cam.forward().y, toVehicle.y + 0.02f);
    EXPECT_GT(Vector3::Dot(cam.forward(), toVehicle), 0.95f) << "and keeps the vehicle in view";
}

// A wall behind the vehicle: the camera comes in front of it (a ball cast from the vehicle), in every view
// that trails; a trigger zone there does not pull it in.
TEST_F(VehicleCamera, ComesInFrontOfAWallBetweenItAndTheVehicle) {
    struct Case {
        const char* name;
        bool wall;
        bool trigger;
        CameraView view;
    };
    const Case cases[] = {{"open ground", false, false, CameraView::Follow},
                          {"wall", true, false, CameraView::Follow},
                          {"trigger zone", true, true, CameraView::Follow},
                          {"wall, orbit view", true, false, CameraView::Orbit}};
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    auto* rig = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
    rig->distance = 8.f;
    rig->height = 2.f;
    constexpr float kWallZ = -3.f; // the wall's face towards the vehicle
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* wall = nullptr;
        if (c.wall) {
            wall = engine->CreateObject("Wall");
            wall->transform().SetPosition({0.f, 3.f, kWallZ - 0.25f});
            auto* box = wall->AddComponent<BoxCollider>();
            box->SetSize({12.f, 6.f, 0.5f});
            box->SetTrigger(c.trigger);
        }
        rig->view = c.view;
        rig->orbitYaw = 0.f;
        rig->orbitPitch = 10.f;
        StepSeconds(1.f);
        const Vector3 eye = rig->transform().position();
        if (c.wall && !c.trigger) {
            EXPECT_GT(eye.z, kWallZ + 0.2f) << "in front of the wall";
            EXPECT_LT(eye.z, 0.f) << "still behind the vehicle";
        } else {
            EXPECT_LT(eye.z, -6.f) << "at its distance";
        }
        const Vector3 toVehicle = (tractor->transform().position() + Vector3::up() - eye).normalized();
        EXPECT_GT(Vector3::Dot(rig->transform().forward(), toVehicle), 0.8f) << "facing the vehicle";
        if (wall) engine->Destroy(wall);
        Step();
    }
}

// Something towed far behind (a hitched machine) moves the view back and up, by an amount that does not depend
// on where the view stood, so it stays low in the picture; unhitched, the view comes back.
TEST_F(VehicleCamera, MovesBackAndUpForWhatTheVehicleTows) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    SceneObject* towed = engine->CreateObject("Planer", tractor->gameObject());
    towed->transform().SetLocalPosition({0.f, 0.4f, -3.5f});
    towed->AddComponent<MeshRenderer>();
    towed->SetActive(false);
    auto* rig = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
    rig->distance = 4.5f;
    rig->height = 2.5f;
    rig->standBack = 1.5f; // the view's own room on top of distance and height
    rig->standUp = 0.5f;
    StepSeconds(1.f);
    const Vector3 start = tractor->transform().position();
    EXPECT_NEAR(start.z - rig->transform().position().z, 6.f, 0.1f);
    EXPECT_NEAR(rig->transform().position().y - start.y, 3.f, 0.1f);

    towed->SetActive(true);
    StepSeconds(2.f);
    const float towedBeyond = 3.5f - rig->ownReach;
    const Vector3 eye = rig->transform().position();
    EXPECT_NEAR(start.z - eye.z, 6.f + rig->towBack * towedBeyond, 0.1f);
    EXPECT_NEAR(eye.y - start.y, 3.f + rig->towUp * towedBeyond, 0.1f);
    // The machine's top sits in the lowest fifth of a 60-degree view, or below it.
    const Vector3 machineTop = towed->transform().position() + Vector3::up() * 0.6f;
    const Vector3 toMachine = (machineTop - eye).normalized();
    const float below = std::asin(-Vector3::Dot(toMachine, rig->transform().up())) * Mathf::Rad2Deg;
    EXPECT_GT(std::tan(below * Mathf::Deg2Rad), 0.6f * std::tan(30.f * Mathf::Deg2Rad));

    towed->SetActive(false);
    StepSeconds(2.f);
    EXPECT_NEAR(start.z - rig->transform().position().z, 6.f, 0.1f);
}

// A post or a sign between the vehicle and the camera does not pull the camera in; a wide wall does.
TEST_F(VehicleCamera, ThinPropsDoNotPullTheCameraIn) {
    struct Case {
        const char* name;
        Vector3 size;
        bool pulledIn;
    };
    const Case cases[] = {{"post", {0.15f, 2.f, 0.15f}, false},
                          {"sign", {0.9f, 2.5f, 0.1f}, false},
                          {"wall", {8.f, 3.f, 0.5f}, true}};
    Machine("Tractor", VehicleTuning::FarmTractor());
    auto* rig = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
    rig->distance = 8.f;
    rig->height = 2.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* prop = engine->CreateObject("Prop");
        prop->transform().SetPosition({0.f, c.size.y * 0.5f, -4.f});
        prop->AddComponent<BoxCollider>()->SetSize(c.size);
        StepSeconds(0.5f);
        const float eyeZ = rig->transform().position().z;
        if (c.pulledIn) {
            EXPECT_GT(eyeZ, -4.f);
        } else {
            EXPECT_LT(eyeZ, -7.5f);
        }
        engine->Destroy(prop);
        Step();
    }
}

} // namespace
} // namespace tf::test
