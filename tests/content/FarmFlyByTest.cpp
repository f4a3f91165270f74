// The fly-by that opens the first level of each crop in challenge play: the farm from the air down to the
// vehicle, the HUD hidden and the clock still; any key, click or pad button skips it; the statement follows.
#include "content/FarmFlyBy.h"
#include "autopilot/AutopilotFixture.h"
#include "content/FlyByDirector.h"
#include "content/LevelTable.h"
#include "mission/LevelManger.h"
#include "mission/TimeController.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"
#include "platform/input/GamepadModule.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/PressButton.h"

#include <functional>
#include <string>

namespace tf::test {
namespace {

// Loads the gameplay scene for a chosen level and mode, steps the engine frame by frame and reads
// the opening flight from outside: whether its camera object can be found, whether the HUD canvas
// can be found and whether the statement panel is up. Load has to come first, because the other
// helpers look at the scene it brings up. The helpers search afresh on each call, so a test can
// ask again after a step and see the flight end. The tests go from which levels fly, through a
// flight left to run out, to flights cut short by input and by the on-screen button.
class FarmFlyBy : public AutopilotFixture {
protected:
    void Load(int level, const char* mode = "challange") {
        // Level and mode are stored before the load so that the scene comes up for them; the step
        // after it gives the new scene its first frame.
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetGameMode(mode);
        engine->LoadScene(2);
        Step();
    }
    content::FlyByDirector* Director() const {
        // A director may be in the scene without playing, so finding one is not enough; null means
        // that nothing flies.
        for (content::FlyByDirector* d : engine->FindObjectsOfType<content::FlyByDirector>())
            if (d->playing()) return d;
        return nullptr;
    }
    // The fly-by's camera, while it is flying.
    const Camera* Lens() const {
        const SceneObject* lens = engine->Find("FlyByLens");
        return lens ? lens->GetComponent<Camera>() : nullptr;
    }
    TimeController* Clock() const { return engine->FindObjectOfType<TimeController>(); }
    bool StatementUp() const {
        // No HUD instance counts as no statement. The panel's parents must be active too, so a
        // hidden HUD hides the statement whatever the panel's own flag says.
        const UIManagerObject* hud = UIManagerObject::instance.get();
        return hud && hud->ObjectivePanel->activeInHierarchy();
    }
    // Takes found as shown, so it relies on Find passing over inactive objects.
    bool HudShown() const { return engine->Find("HudCanvas") != nullptr; }
    static float Allowed(int level) { return static_cast<float>(content::LevelEntryOf(level).timeAllowed); }
};

TEST_F(FarmFlyBy, OpensTheFirstLevelOfEachCropAndNoOther) {
    // The rule is asked for each level number here; the scenes below are loaded for a sample only.
    for (int level = 1; level <= content::kLevelCount; ++level)
        EXPECT_EQ(content::OpensWithFlyBy(level), level == 1 || level == 11 || level == 21) << level;
    // Levels 2 and 12 come right after an opener, and level 1 in free mode shows that the number
    // alone does not start a flight.
    const struct {
        int level;
        const char* mode;
        bool flies;
    } cases[] = {{1, "challange", true},  {11, "challange", true},  {21, "challange", true},
                 {2, "challange", false}, {12, "challange", false}, {1, "free", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.mode);
        Load(c.level, c.mode);
        Step();
        EXPECT_EQ(Director() != nullptr, c.flies);
        EXPECT_EQ(Lens() != nullptr, c.flies);
        EXPECT_EQ(StatementUp(), !c.flies) << "the statement waits for the fly-by";
        EXPECT_EQ(HudShown(), !c.flies);
        // The flight runs at normal time scale and the statement at zero. The level clock
        // therefore has to be held by something other than the time scale while the camera flies.
        EXPECT_EQ(Time::timeScale(), c.flies ? 1.f : 0.f);
    }
}

TEST_F(FarmFlyBy, FliesFromHighOverTheFieldDownToTheVehicleWithTheClockStillThenShowsTheStatement) {
    Load(1);
    Step();
    const Camera* lens = Lens();
    ASSERT_NE(lens, nullptr);
    ASSERT_TRUE(lens->isActiveAndEnabled());
    // Copied by value, because the lens can no longer be found once the flight is over.
    const Vector3 first = lens->transform().position();
    EXPECT_GT(first.y, 20.f) << "starts high over the farm";
    const SceneObject* vehicle = LevelManger::instance->selectPlayer.get();
    ASSERT_NE(vehicle, nullptr);

    // Over the whole flight the HUD is away and the level's time stands.
    float lowest = first.y;
    Vector3 last = first;
    int frames = 0;
    // The lens is looked up again on each pass, and its absence ends the loop. The cap of 400
    // frames, 8 seconds at 0.02 s each, keeps a flight that never ends from hanging the test.
    while (Lens() && frames < 400) {
        // After the loop this holds the last position seen before the lens went away, which is
        // where the driving camera takes over.
        last = Lens()->transform().position();
        lowest = std::min(lowest, last.y);
        EXPECT_FALSE(HudShown());
        EXPECT_FALSE(StatementUp());
        // An assertion that ends the test, so a running clock is reported once and not for each
        // frame that follows.
        ASSERT_FLOAT_EQ(Clock()->timeToCompleteLevel, Allowed(1)) << "frame " << frames;
        Step();
        ++frames;
    }
    // Each step is 0.02 s, so 250 frames would be 5 seconds. The slack of 0.05 s below is two and
    // a half frames.
    const float seconds = static_cast<float>(frames) * 0.02f;
    EXPECT_GT(seconds, 4.f);
    EXPECT_LE(seconds, SecondaryCamera::kShowSeconds + 0.05f);
    // It ends low behind the vehicle, where the driving camera takes over.
    const Vector3 at = vehicle->transform().position();
    EXPECT_LT(last.y, 6.f);
    // Both heights are set to zero, so this is the distance over the ground.
    EXPECT_LT(Vector3::Distance({last.x, 0.f, last.z}, {at.x, 0.f, at.z}), 9.f);
    // With the vehicle at the origin facing +z and the lens 5 m behind it, the vector to the
    // vehicle has z = 5 and passes; 5 m in front it would give -5.
    EXPECT_GT(Vector3::Dot(at - last, vehicle->transform().forward()), 3.f) << "behind the vehicle, not in front";

    EXPECT_TRUE(StatementUp());
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(Camera::main()->GetComponent<VehicleFollowCamera>() != nullptr, true);
    // Steps go on at time scale zero, so a clock that ignored the scale would show here.
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(Clock()->timeToCompleteLevel, Allowed(1)) << "the statement holds the clock";
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
    StepSeconds(1.f);
    // The margin of 0.9 leaves a tenth of a second for the frames around the press. After a full
    // flight the clock starts at once, unlike after a skip.
    EXPECT_LT(Clock()->timeToCompleteLevel, Allowed(1) - 0.9f) << "the clock runs once the player drives";
}

TEST_F(FarmFlyBy, AnyKeyClickOrPadButtonSkipsItToTheStatement) {
    const struct {
        const char* what;
        std::function<void(InputModule&, GamepadModule&)> press;
    } cases[] = {
        {"a key", [](InputModule& keys, GamepadModule&) { keys.SetKey(KeyCode::Space, true); }},
        {"Escape", [](InputModule& keys, GamepadModule&) { keys.SetKey(KeyCode::Escape, true); }},
        {"a click", [](InputModule& keys, GamepadModule&) { keys.SetMouseButton(0, true); }},
        {"the pad's A", [](InputModule&, GamepadModule& pad) { pad.SetNitro(true); }},
        {"the pad's Start", [](InputModule&, GamepadModule& pad) { pad.PressStart(); }},
    };
    // One pad serves all the cases and stays connected across the scene loads.
    GamepadModule& pad = engine->AddModule<GamepadModule>(*engine);
    pad.SetConnected(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(11);
        // One second in, so that the press lands in the middle of the flight.
        StepSeconds(1.f);
        ASSERT_NE(Lens(), nullptr);
        c.press(input(), pad);
        Step(2);
        EXPECT_EQ(Lens(), nullptr) << "still flying";
        EXPECT_TRUE(StatementUp());
        EXPECT_EQ(Time::timeScale(), 0.f);
        EXPECT_FALSE(engine->Find("PauseMenu")) << "the press that skips does nothing else";
        EXPECT_FLOAT_EQ(Clock()->timeToCompleteLevel, Allowed(11));
        // Everything is released whichever case ran, so that no held key or button reaches the
        // next load. Start is a single press and has no release.
        input().SetKey(KeyCode::Space, false);
        input().SetKey(KeyCode::Escape, false);
        input().SetMouseButton(0, false);
        pad.SetNitro(false);
        Step();
        EXPECT_TRUE(StatementUp()) << "letting go does not press Continue";
    }
}

TEST_F(FarmFlyBy, ItsSkipButtonLeadsToTheStatementWhoseBackdropDoesNotStartTheLevel) {
    Load(1);
    StepSeconds(1.f);
    const SceneObject* skip = engine->Find("FlyBySkipButton");
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->activeInHierarchy()) << "the flight offers its own Skip while the HUD is away";
    ASSERT_TRUE(ui::PressButton(*engine, "FlyBySkipButton"));
    Step();
    EXPECT_EQ(Lens(), nullptr);
    // The pointer from before the press is still used: the button is hidden with the flight, not
    // destroyed.
    EXPECT_FALSE(skip->activeInHierarchy());
    ASSERT_TRUE(StatementUp());
    EXPECT_EQ(engine->Find("SkipButton"), nullptr) << "nothing but Continue starts the level";

    // Clicks on the dimmed backdrop round the statement start nothing.
    for (const Vector2 at : {Vector2{100.f, 600.f}, Vector2{1210.f, 665.f}, Vector2{640.f, 100.f}}) {
        // Press and release get a frame each, so the interface sees a whole click at each point.
        input().SetMousePosition(at);
        input().SetMouseButton(0, true);
        Step();
        input().SetMouseButton(0, false);
        Step();
    }
    StepSeconds(1.f);
    EXPECT_TRUE(StatementUp());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(Clock()->timeToCompleteLevel, Allowed(1));
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
    // The level's opening shot, cut short by the skip, plays out first: no controls and no clock under it.
    Step();
    EXPECT_FALSE(engine->Find("DriveControls"));
    EXPECT_FLOAT_EQ(Clock()->timeToCompleteLevel, Allowed(1));
    // Waits at most 150 frames, 3 seconds, for the opening shot to end; the assertion below tells
    // a timeout from success.
    for (int frame = 0; frame < 150 && !engine->Find("DriveControls"); ++frame) Step();
    ASSERT_TRUE(engine->Find("DriveControls"));
    // Read in the frame the controls are first found, so the second measured next starts there and
    // not at the Continue press.
    const float start = Clock()->timeToCompleteLevel;
    EXPECT_GT(start, Allowed(1) - 0.05f) << "the clock starts with the controls";
    StepSeconds(1.f);
    EXPECT_LT(Clock()->timeToCompleteLevel, start - 0.9f) << "the clock runs once the player drives";
}

} // namespace
} // namespace tf::test
