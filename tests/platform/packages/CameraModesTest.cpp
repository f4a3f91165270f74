// Camera views and the player's zoom and orbit: cycled with C or the pad, adjusted with the wheel and the
// stick, remembered in the settings store.
#include "VehicleFixture.h"

#include "platform/input/GamepadModule.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/store/SettingsStore.h"

namespace tf::test {
namespace {

// Gives each test a tractor and a follow camera that has already run a frame. The tractor is
// turned 90 degrees to face +x, so being behind it means a smaller x.
class CameraModes : public VehicleFixture {
protected:
    CameraModes() : pad(engine->AddModule<GamepadModule>(*engine)) {
        tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {}, 90.f);
        rig = NewRig();
        Step();
    }
    // Distance and height are the values at zoom 1. Tests also call this for a second camera, to
    // see what a new one takes from the store.
    VehicleFollowCamera* NewRig() {
        auto* r = engine->CreateObject("Camera")->AddComponent<VehicleFollowCamera>();
        r->distance = 6.f;
        r->height = 2.f;
        return r;
    }
    // The point the orbit view circles. It lies above the tractor's origin, so orbit distances
    // have to be measured from here.
    Vector3 Aim() const { return tractor->transform().position() + Vector3::up() * rig->lookHeight; }

    GamepadModule& pad;
    VehicleController* tractor = nullptr;
    VehicleFollowCamera* rig = nullptr;
};

TEST_F(CameraModes, CAndThePadCycleFollowCabOrbitAndTheViewIsRemembered) {
    const Transform& cam = rig->transform();
    TapKey(KeyCode::C);
    ASSERT_EQ(rig->view, CameraView::Cab);
    EXPECT_LT(Vector3::Distance(cam.position(), tractor->transform().TransformPoint(rig->cabOffset)), 0.01f);
    EXPECT_GT(Vector3::Dot(cam.forward(), tractor->transform().forward()), 0.999f);
    EXPECT_EQ(engine->store().GetInt("camera.view"), static_cast<int>(CameraView::Cab));

    pad.SetConnected(true);
    pad.PressView();
    Step();
    ASSERT_EQ(rig->view, CameraView::Orbit);
    EXPECT_NEAR(Vector3::Distance(cam.position(), Aim()), rig->zoomedDistance(), 0.01f);
    // A press that stayed set would move the view on to Follow in this extra frame.
    Step();
    EXPECT_EQ(rig->view, CameraView::Orbit) << "the pad's press counts once";

    VehicleFollowCamera* next = NewRig();
    Step();
    EXPECT_EQ(next->view, CameraView::Orbit) << "a new camera starts in the saved view";
    TapKey(KeyCode::C);
    EXPECT_EQ(rig->view, CameraView::Follow);
    EXPECT_NEAR(cam.position().x, tractor->transform().position().x - 6.f, 0.05f) << "back behind at once";
}

TEST_F(CameraModes, WheelAndStickZoomWithinLimitsAndTheZoomIsSavedOnceAdjustingStops) {
    input().AddScroll(-2.f);
    Step();
    // Each notch multiplies the zoom by 1.1, so two give 1.1 * 1.1 = 1.21.
    EXPECT_NEAR(rig->zoom, 1.21f, 1e-4f) << "two notches towards the player: out";
    EXPECT_FALSE(engine->store().HasKey("camera.zoom")) << "not while adjusting";
    // A frame without scrolling ends the adjustment, and only then is the value written.
    Step();
    EXPECT_NEAR(engine->store().GetFloat("camera.zoom"), 1.21f, 1e-4f);
    // Leaves the follow camera time to settle. Zoom scales both offsets: 6 * 1.21 = 7.26 back and
    // 2 * 1.21 = 2.42 up.
    StepSeconds(1.f);
    EXPECT_NEAR(rig->transform().position().x, tractor->transform().position().x - 6.f * 1.21f, 0.05f);
    EXPECT_NEAR(rig->transform().position().y, tractor->transform().position().y + 2.f * 1.21f, 0.05f);

    pad.SetConnected(true);
    pad.SetLook(0.f, -1.f);
    StepSeconds(1.f);
    EXPECT_NEAR(rig->zoom, 1.21f / 2.f, 0.02f) << "a second of the stick pushed away halves it";
    // Two more halvings would take 0.605 to about 0.15, so the lower limit has to stop it.
    StepSeconds(2.f);
    EXPECT_EQ(rig->zoom, VehicleFollowCamera::kMinZoom);
    // The stick is released first, since zoom is saved only once nothing is adjusting it.
    pad.SetLook(0.f, 0.f);
    input().AddScroll(-100.f);
    Step(2);
    EXPECT_EQ(rig->zoom, VehicleFollowCamera::kMaxZoom);
    EXPECT_EQ(engine->store().GetFloat("camera.zoom"), VehicleFollowCamera::kMaxZoom);
}

TEST_F(CameraModes, TheOrbitTurnsWithTheStickAndTheRightDragAndKeepsItsPitchInRange) {
    rig->view = CameraView::Orbit;
    pad.SetConnected(true);
    pad.SetLook(1.f, 0.f);
    StepSeconds(0.5f);
    // Half a second at full deflection turns 60 degrees, a rate of 120 degrees per second.
    EXPECT_NEAR(rig->orbitYaw, 60.f, 0.5f);
    pad.SetLook(0.f, 1.f);
    StepSeconds(2.f);
    EXPECT_EQ(rig->orbitPitch, VehicleFollowCamera::kMaxPitch);
    pad.SetLook(0.f, 0.f);
    input().SetMouseButton(1, true);
    // The first frame with the button down fixes the drag's starting point. The move in the next
    // one adds 100 * 0.3 = 30 degrees to the 60 already there.
    input().SetMousePosition({100.f, 100.f});
    Step();
    input().SetMousePosition({200.f, 100.f});
    Step();
    EXPECT_NEAR(rig->orbitYaw, 90.f, 0.5f) << "100 pixels right: 30 degrees";
    input().SetMouseButton(1, false);
    Step(2);
    const Vector3 offset = rig->transform().position() - Aim();
    EXPECT_NEAR(offset.magnitude(), rig->zoomedDistance(), 0.01f);
    EXPECT_NEAR(offset.y, rig->zoomedDistance() * std::sin(VehicleFollowCamera::kMaxPitch * Mathf::Deg2Rad), 0.01f);
    // Yaw is measured in the world, not from the tractor's heading: added to the tractor's own 90
    // degrees, it would leave x near 0.
    EXPECT_LT(offset.x, -0.1f) << "turned 90 degrees clockwise seen from above: west of the tractor";
    EXPECT_NEAR(engine->store().GetFloat("camera.orbitYaw"), 90.f, 0.5f);
}

TEST_F(CameraModes, OutOfRangeSavedValuesAreBroughtBackIntoRange) {
    // Written before the new camera exists, as it reads them when it starts. An unknown view falls
    // back to Follow, zoom and pitch are clamped to the nearest limit, and yaw wraps: 725 - 2 *
    // 360 = 5.
    engine->store().SetInt("camera.view", 7);
    engine->store().SetFloat("camera.zoom", 40.f);
    engine->store().SetFloat("camera.orbitPitch", -30.f);
    engine->store().SetFloat("camera.orbitYaw", 725.f);
    VehicleFollowCamera* next = NewRig();
    Step();
    EXPECT_EQ(next->view, CameraView::Follow);
    EXPECT_EQ(next->zoom, VehicleFollowCamera::kMaxZoom);
    EXPECT_EQ(next->orbitPitch, VehicleFollowCamera::kMinPitch);
    EXPECT_NEAR(next->orbitYaw, 5.f, 1e-3f);
}

} // namespace
} // namespace tf::test
