// The autopilot driving with input-script lines: what a pad or touch run's drive is made of.
#include "app/EventPilot.h"
#include "autopilot/AutopilotFixture.h"
#include "platform/files/Files.h"
#include "platform/input/InputScript.h"
#include "platform/store/TempDir.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/UiScriptTargets.h"

#include <sstream>
#include <string>
#include <vector>

namespace tf::test {
namespace {

// Lets the pilot play a level, saves what it wrote and examines the text. Frame numbers and
// commands are compared as pairs, so both the timing and the order of presses can be checked.
class EventPilotTest : public AutopilotFixture {
protected:
    // The lines the pilot wrote over `frames` frames of level 1. Without a window its events reach nothing,
    // so the statement is continued past by hand once it has shown for `continueAt` frames.
    std::vector<std::string> Drive(app::EventPilot::Hands hands, int frames, int continueAt) {
        // The level and modes are stored before scene 2 is loaded, so the scene starts with them
        // already in place.
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetCoinMode(0);
        PrefsManager::SetLevelMode(0);
        engine->LoadScene(2);
        InputScript script({}, std::make_unique<ui::UiScriptTargets>(*engine));
        app::EventPilot pilot(*engine, script, hands);
        int shownFor = 0;
        bool continued = false;
        for (int i = 0; i < frames; ++i) {
            // Both calls come ahead of the frame, so input decided here belongs to the frame that
            // follows.
            script.BeforeEvents();
            pilot.BeforeEvents();
            engine->Frame(1.f / 60.f);
            // Counts frames in a row and falls back to 0 when the statement is gone. With
            // continueAt at 12 the button is pressed on the 13th, which leaves the pilot time to
            // ask more than once.
            shownFor = MissionView(*engine).StatementShown() ? shownFor + 1 : 0;
            if (shownFor > continueAt) continued = ui::PressButton(*engine, content::HudButtons::kContinue);
        }
        EXPECT_TRUE(continued);
        TempDir dir;
        const auto file = dir.Path() / "drive.steps";
        EXPECT_TRUE(pilot.Save(file));
        // A file that cannot be read becomes empty text. That gives 0 lines against 0 steps + 1,
        // so the count below fails instead of passing on nothing.
        std::istringstream text(Files::ReadAllText(file, InputScript::kMaxBytes).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // Every line the pilot wrote plays back: none is skipped.
        Log::Clear();
        const auto steps = InputScript::Parse(text.str());
        EXPECT_TRUE(Log::Lines().empty());
        EXPECT_EQ(steps.size() + 1, lines.size()) << "all but the heading are steps";
        return lines;
    }

    // The frames and commands of the lines with `part` in them.
    static std::vector<std::pair<int, std::string>> With(const std::vector<std::string>& lines,
                                                         const std::string& part) {
        // A line such as "120 pad a down" becomes the pair 120 and "pad a down". Headings are
        // skipped because they have no frame number, and std::stoi would throw on them.
        std::vector<std::pair<int, std::string>> out;
        for (const std::string& line : lines) {
            if (line.starts_with("#") || line.find(part) == std::string::npos) continue;
            const size_t space = line.find(' ');
            out.emplace_back(std::stoi(line.substr(0, space)), line.substr(space + 1));
        }
        return out;
    }
};

// At 60 frames a second, 1500 frames are 25 seconds, enough to get past the statement and begin
// driving. Each press is two lines, so the four lines required are two full presses.
TEST_F(EventPilotTest, APadPressesAForTheStatementOnceAPressHasHadTimeAndThenDrivesWithTheTriggers) {
    const auto lines = Drive(app::EventPilot::Hands::Pad, 1500, 12);
    const auto presses = With(lines, "pad a ");
    ASSERT_GE(presses.size(), 4u) << "asked again while nothing answered";
    EXPECT_EQ(presses[0].second, "pad a down");
    EXPECT_EQ(presses[1], std::pair(presses[0].first + 1, std::string("pad a up")));
    // Entries alternate between down and up, so 0 and 2 are the starts of two presses in a row,
    // which must be at least 4 frames apart.
    EXPECT_GE(presses[2].first - presses[0].first, 4) << "one press at a time";
    const auto accelerate = With(lines, "righttrigger");
    ASSERT_FALSE(accelerate.empty());
    EXPECT_EQ(accelerate[0].second, "pad righttrigger 1");
    EXPECT_GE(accelerate[0].first, presses.back().first) << "driving starts past the statement";
    EXPECT_TRUE(With(lines, "touch").empty());
}

TEST_F(EventPilotTest, FingersTapTheStatementAndHoldEachDriveButtonWithAFingerOfItsOwn) {
    const auto lines = Drive(app::EventPilot::Hands::Touch, 1500, 12);
    // Finger 9 does the tapping, apart from fingers 0 to 4, which hold the drive buttons. The
    // space at the end of the search text keeps a longer number from matching.
    const auto taps = With(lines, "touch 9 ");
    ASSERT_GE(taps.size(), 2u);
    EXPECT_TRUE(taps[0].second.starts_with("touch 9 down"));
    EXPECT_EQ(taps[1].first, taps[0].first + 1);
    EXPECT_TRUE(taps[1].second.starts_with("touch 9 up")) << "a button answers on the release";
    const auto go = With(lines, "touch 0 ");
    ASSERT_FALSE(go.empty());
    EXPECT_TRUE(go[0].second.starts_with("touch 0 down"));
    // Fingers go down and up in turn.
    int held[5] = {};
    for (int finger = 0; finger < 5; ++finger)
        for (const auto& [frame, what] : With(lines, "touch " + std::to_string(finger) + " ")) {
            // A line without " down " counts as a release.
            held[finger] += what.find(" down ") != std::string::npos ? 1 : -1;
            EXPECT_GE(held[finger], 0) << frame << " " << what;
            EXPECT_LE(held[finger], 1) << frame << " " << what;
        }
    EXPECT_TRUE(With(lines, "pad").empty());
}

} // namespace
} // namespace tf::test
