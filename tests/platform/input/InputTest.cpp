/*
 * Feeds raw keys, mouse and wheel into the input module and reads the result through the static
 * Input calls that game code uses. Fed keys and buttons wait until a frame runs, which works out
 * what is held, newly pressed and newly released; axis overrides skip that wait. Axes combine the
 * keyboard, the pointer and overrides. A last test runs an engine without the module, where each
 * query must fall back to a neutral value.
 */
#include "platform/input/Input.h"

#include "common/EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/input/InputModule.h"

namespace tf {
namespace {

class InputTest : public test::EngineFixture {
protected:
    // Dereferenced without a check, so these tests rely on the fixture having added the module.
    InputModule& input() { return *engine->GetModule<InputModule>(); }
};

TEST_F(InputTest, KeyDownAndUpHoldOnlyForTheFrameOfTheChange) {
    struct Frame {
        const char* name;
        int feed; // +1 press, -1 release, 2 press and release before the frame, 0 nothing
        bool held, down, up;
    };
    // The rows run in order on one engine, so each starts from the state the previous one left. In
    // the tap row the key is already up when the frame runs, yet both edges are reported; a quick
    // press must not get lost.
    const Frame frames[] = {
        {"press", 1, true, true, false},
        {"keep holding", 0, true, false, false},
        {"release", -1, false, false, true},
        {"idle", 0, false, false, false},
        {"tap within one frame", 2, false, true, true},
        {"after the tap", 0, false, false, false},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        // The press is fed before the release, so a feed of 2 makes a tap and not the reverse.
        if (f.feed == 1 || f.feed == 2) input().SetKey(KeyCode::Space, true);
        if (f.feed == -1 || f.feed == 2) input().SetKey(KeyCode::Space, false);
        Step();
        EXPECT_EQ(Input::GetKey(KeyCode::Space), f.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.up);
        EXPECT_FALSE(Input::GetKey(KeyCode::P));
    }
}

TEST_F(InputTest, FeedingShowsOnlyFromTheNextFrame) {
    input().SetKey(KeyCode::Return, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, PointerButtonsPositionAndWheel) {
    input().SetMousePosition({640.f, 360.f});
    input().SetMouseButton(0, true);
    // There is no button 7: feeding it must be harmless, and asking for it or for -1 reads as not
    // pressed.
    input().SetMouseButton(7, true);
    input().AddScroll(1.f);
    // Scrolling within one frame adds up: 1 + 0.5 = 1.5.
    input().AddScroll(0.5f);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_EQ(Input::mousePosition(), Vector2(640.f, 360.f));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f) << "the first position is not a movement";
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);

    // The pointer moves by 10 and -20, and the axes read 1 and -2, a factor of 0.1 per unit.
    input().SetMousePosition({650.f, 340.f});
    input().SetMouseButton(0, false);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -2.f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f) << "the wheel counts for one frame";

    // No new position arrives, so the movement falls to 0 while the position stays.
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f);
    EXPECT_EQ(Input::mousePosition(), Vector2(650.f, 340.f));
}

TEST_F(InputTest, KeyboardAxisRampsWhileRawJumps) {
    Time::SetTimeScale(0.f); // the ramp runs on real time, so a paused game still steers menus
    input().SetKey(KeyCode::D, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // The ramp gains 0.06 per frame: 0.6 after 10 frames, and after 20 it would be 1.2 but stops
    // at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-5f);
    Step(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-4f);
    Step(10);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);

    input().SetKey(KeyCode::D, false);
    Step(5);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    // Release falls at the same pace: 1 - 5 x 0.06 = 0.7.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-4f);

    // The axis still stands at 0.7 here. Pressing the other way drops that remainder, so one frame
    // gives -0.06 and not 0.64.
    input().SetKey(KeyCode::LeftArrow, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-5f) << "reversing snaps through 0";

    input().SetKey(KeyCode::RightArrow, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f) << "opposite keys cancel";

    input().SetKey(KeyCode::W, true);
    input().SetKey(KeyCode::DownArrow, true);
    // The down arrow is pressed and released before the frame, so it no longer counts and W alone
    // decides.
    input().SetKey(KeyCode::DownArrow, false);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    input().SetKey(KeyCode::W, false);
    input().SetKey(KeyCode::S, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.f);
}

TEST_F(InputTest, PadOverrideWinsWhenFurtherFromZero) {
    Input::SetAxisOverride("Vertical", 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.4f) << "a pad value applies at once";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.4f);
    input().SetKey(KeyCode::UpArrow, true);
    // After one frame the ramp is at 0.06, below the override of 0.4, while the raw axis is
    // already at 1 and beats it.
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.4f) << "the keyboard ramp is still lower";
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    // The override is clamped to -1, which then outweighs the small positive ramp.
    Input::SetAxisOverride("Vertical", -5.f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.f);
    // An override also makes a name readable that no key or pointer drives.
    Input::SetAxisOverride("Throttle", 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.25f);
}

TEST_F(InputTest, UnknownAxisReadsZeroWithOneErrorLine) {
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.f);
    // Two reads of the same unknown name share one line, so polling it every frame does not flood
    // the log.
    EXPECT_EQ(Log::Count("Unknown input axis: Jump"), 1);
}

// Uses a plain test because the fixture's engine has the module; here even an override has nowhere
// to go and reads back as 0.
TEST(InputWithoutModuleTest, NothingIsPressed) {
    Engine bare;
    bare.Frame(0.02f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0.f);
    Input::SetAxisOverride("Vertical", 1.f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);
}

} // namespace
} // namespace tf
