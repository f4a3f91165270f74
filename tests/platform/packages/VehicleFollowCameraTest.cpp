// The follow camera: behind and above the vehicle, trailing it smoothly, aimed at it.
#include "VehicleFixture.h"

#include "platform/packages/VehicleFollowCamera.h"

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

    Hold(DriveAction::Accelerate);
    StepSeconds(4.f);
    const Vector3 car = tractor->transform().position();
    // Trailing: a little further back than the set distance while the vehicle speeds away, never ahead.
    float behind = car.x - cam.position().x;
    EXPECT_GT(behind, 6.f);
    EXPECT_LT(behind, 9.f);
    Vector3 aim = (car + Vector3::up() * rig->lookHeight - cam.position()).normalized();
    EXPECT_GT(Vector3::Dot(cam.forward(), aim), 0.999f);

    // A sudden jump of the target is followed over several frames, not in one.
    tractor->transform().SetPosition(car + Vector3(0, 0, 20));
    Step();
    EXPECT_LT(cam.position().z, 10.f);
    StepSeconds(3.f);
    EXPECT_NEAR(cam.position().z, tractor->transform().position().z, 0.5f);
}

} // namespace
} // namespace tf::test
