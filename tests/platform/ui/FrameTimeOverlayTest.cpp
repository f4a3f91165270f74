// The F3 frame-time read-out: off at first, toggled by F3, the choice kept across launches, and what it shows.
#include "platform/ui/FrameTimeOverlay.h"

#include "common/EngineFixture.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/TempDir.h"
#include "platform/ui/RecordingGui.h"

namespace tf::test {
namespace {

// Runs the overlay inside a fixture engine and reads its output back as label texts.
class FrameTimeOverlayTest : public EngineFixture {
protected:
    FrameTimeOverlay& Overlay() { return engine->AddModule<FrameTimeOverlay>(*engine, nullptr); }
    // Labels the read-out draws this frame.
    std::vector<std::string> Drawn(const FrameTimeOverlay& overlay) {
        // A new recorder per call, so labels from an earlier draw cannot be counted again.
        RecordingGui gui;
        gui.BeginFrame();
        overlay.Draw(gui);
        return gui.Texts(RecordingGui::Kind::Label);
    }
};

TEST_F(FrameTimeOverlayTest, F3TogglesItAndTheChoiceIsSaved) {
    FrameTimeOverlay& overlay = Overlay();
    Step(3);
    EXPECT_FALSE(overlay.shown());
    EXPECT_TRUE(Drawn(overlay).empty());
    EXPECT_FALSE(engine->phases().enabled());

    TapKey(KeyCode::F3);
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(engine->store().GetInt(FrameTimeOverlay::kStoreKey), 1);
    EXPECT_TRUE(engine->phases().enabled()); // the split needs the phase clock
    // Takes the expected count from Lines with default figures, so adding a line to the read-out
    // does not break this check.
    EXPECT_EQ(Drawn(overlay).size(), FrameTimeOverlay::Lines({}).size());

    TapKey(KeyCode::F3);
    EXPECT_FALSE(overlay.shown());
    // The default of 7 proves that 0 was really written; a missing key would read as 7.
    EXPECT_EQ(engine->store().GetInt(FrameTimeOverlay::kStoreKey, 7), 0);
    EXPECT_FALSE(engine->phases().enabled());
    EXPECT_TRUE(Drawn(overlay).empty());
}

TEST_F(FrameTimeOverlayTest, ShownStaysShownAfterARelaunch) {
    // Declared before the engines, so it is destroyed last and the folder outlives both.
    TempDir dir;
    {
        // The inner scope destroys the first engine before the second opens the same folder.
        Engine first(EngineConfig{dir.Path(), true});
        first.AddModule<InputModule>();
        auto& overlay = first.AddModule<FrameTimeOverlay>(first, nullptr);
        first.GetModule<InputModule>()->SetKey(KeyCode::F3, true);
        first.RunFrames(1, 0.02f);
        ASSERT_TRUE(overlay.shown());
    }
    Engine second(EngineConfig{dir.Path(), true});
    auto& overlay = second.AddModule<FrameTimeOverlay>(second, nullptr);
    // No frame has run and no key was pressed, so the state can only come from what the first
    // engine saved.
    EXPECT_TRUE(overlay.shown());
    EXPECT_TRUE(second.phases().enabled());
}

// Hiding the overlay must not switch off a clock that was already on before it was shown. The
// toggle test covers the opposite case, where the clock goes off with the overlay.
TEST_F(FrameTimeOverlayTest, LeavesAPhaseClockSomeoneElseStartedRunning) {
    engine->phases().SetEnabled(true);
    FrameTimeOverlay& overlay = Overlay();
    overlay.SetShown(true);
    overlay.SetShown(false);
    EXPECT_TRUE(engine->phases().enabled());
}

TEST_F(FrameTimeOverlayTest, LinesShowRateSplitAndDrawCalls) {
    // The four parts add up to the frame: 0.5 + 1.25 + 14.0 + 1.03 = 16.78. The rate is rounded to
    // a whole number, so 59.6 reads "60 fps", while times keep two decimals.
    FrameTimeOverlay::Figures f;
    f.fps = 59.6;
    f.frameMs = 16.78;
    f.scriptsMs = 0.5;
    f.physicsMs = 1.25;
    f.renderMs = 14.0;
    f.otherMs = 1.03;
    f.drawCalls = 312;
    const std::vector<std::string> expected = {"60 fps",          "frame 16.78 ms",     "scripts 0.50 ms",
                                               "physics 1.25 ms", "rendering 14.00 ms", "rest 1.03 ms",
                                               "312 draw calls"};
    EXPECT_EQ(FrameTimeOverlay::Lines(f), expected);
}

} // namespace
} // namespace tf::test
