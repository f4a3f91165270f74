/*
 * Feeds a simulated pad into the engine and checks what the game sees through the pad state, the
 * input axes and keys, and the drive actions. Values set on the module are taken up when a frame
 * runs, so tests set, step and then read. Connection matters throughout: an unplugged pad must
 * neither act nor hold other input sources back.
 */
#include "platform/input/GamepadModule.h"
#include "common/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/packages/DriveControls.h"

namespace tf {
namespace {

class GamepadModuleTest : public test::EngineFixture {
protected:
    // The base fixture has already built the engine when this runs; the reference is valid as long
    // as that engine keeps the module.
    GamepadModuleTest() : pad(engine->AddModule<GamepadModule>(*engine)) {}
    GamepadModule& pad;
};

TEST_F(GamepadModuleTest, SticksAndTriggersLoseTheirDeadZoneAndDriveTheAxes) {
    pad.SetConnected(true);
    pad.SetStick(0.1f);
    pad.SetTriggers(1.f, 0.05f);
    Step();
    EXPECT_EQ(GamepadModule::Current()->steer, 0.f);
    EXPECT_EQ(GamepadModule::Current()->accelerate, 1.f);
    EXPECT_EQ(GamepadModule::Current()->brake, 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.f);
    pad.SetStick(-1.f);
    // Past the dead zone the travel is rescaled, not just cut: 0.575 reads as 0.5, which fits a
    // dead zone of 0.15, as (0.575 - 0.15) / 0.85 = 0.5. Braking then counts as negative on the
    // vertical axis.
    pad.SetTriggers(0.f, 0.575f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(pad.state().brake, 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
}

TEST_F(GamepadModuleTest, StartIsThePauseKeyForOneFrame) {
    pad.SetConnected(true);
    pad.PressStart();
    Step();
    EXPECT_TRUE(pad.state().pause);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The press is used up by one frame, so the test never releases the button.
    Step();
    EXPECT_FALSE(pad.state().pause);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(GamepadModuleTest, UnpluggingReleasesEverythingAndLeavesOtherOverridesAlone) {
    pad.SetConnected(true);
    pad.SetStick(1.f);
    pad.SetNitro(true);
    Step();
    // The stick and nitro are left held on purpose; disconnecting alone has to clear them.
    pad.SetConnected(false);
    Step();
    EXPECT_FALSE(pad.state().nitro);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    // Without a pad, another source of the axis (an on-screen joystick) keeps its value.
    engine->GetModule<InputModule>()->SetAxisOverride("Horizontal", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
}

TEST_F(GamepadModuleTest, ThePadHoldsTheDriveActions) {
    auto pressed = [](DriveAction a) { return DriveControls::Pressed(nullptr, a); };
    pad.SetTriggers(1.f, 0.f);
    EXPECT_FALSE(pressed(DriveAction::Accelerate)); // not plugged in
    pad.SetConnected(true);
    // 0.2 is beyond the dead zone but leaves too little travel to count as a press.
    pad.SetTriggers(1.f, 0.2f);
    pad.SetStick(-0.8f);
    pad.SetNitro(true);
    Step();
    EXPECT_TRUE(pressed(DriveAction::Accelerate));
    EXPECT_FALSE(pressed(DriveAction::Brake)); // a light touch
    EXPECT_TRUE(pressed(DriveAction::Left));
    EXPECT_FALSE(pressed(DriveAction::Right));
    EXPECT_TRUE(pressed(DriveAction::Nitro));
    EXPECT_FALSE(pressed(DriveAction::HandBrake));
    pad.SetHandBrake(true); // B
    Step();
    EXPECT_TRUE(pressed(DriveAction::HandBrake));
    // The D-pad steers as the arrow keys do, with the stick centred.
    pad.SetStick(0.f);
    pad.SetDpad(PadDirection::Right, true);
    Step();
    EXPECT_FALSE(pressed(DriveAction::Left));
    EXPECT_TRUE(pressed(DriveAction::Right));
    pad.SetDpad(PadDirection::Right, false);
    Step();
    EXPECT_FALSE(pressed(DriveAction::Right));
}

} // namespace
} // namespace tf
