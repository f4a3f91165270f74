/*
 * Checks how script text becomes a list of timed input steps: parsing sorts commands by frame,
 * drops malformed lines with a log line each, and caps the length, while loading from disk adds
 * limits on the file itself. No engine is needed, as the parser only returns data. The log is
 * shared between tests, so each one silences its echo and clears it before counting lines.
 */
#include "platform/input/InputScript.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(InputScriptTest, CommandsParseInFrameOrderAndBadLinesAreSkipped) {
    Log::SetEcho(false);
    Log::Clear();
    // Five lines are good and five are bad: a frame that is no number, an unknown key state, frame
    // 0 (frames count from 1), an unknown command and a click without a target. Comments and the
    // blank line are skipped silently.
    const auto steps = InputScript::Parse("# click the mode button, then drive\n"
                                          "12 down 640 360\n"
                                          "10 move 640 360   # hover first\n"
                                          "13 up 640 360\n"
                                          "20 key Right down\n"
                                          "\n"
                                          "x move 1 2\n"
                                          "21 key Right sideways\n"
                                          "0 move 1 1\n"
                                          "22 jump\n"
                                          "30 click PlayButton\n"
                                          "31 click\n");
    using K = InputScript::Step::Kind;
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(steps.size(), 5u);
    // The move at frame 10 is written after the press at 12 but must come first.
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[0].kind, K::Move);
    EXPECT_EQ(steps[1].kind, K::Down);
    EXPECT_EQ(steps[1].x, 640);
    EXPECT_EQ(steps[1].y, 360);
    EXPECT_EQ(steps[2].kind, K::Up);
    EXPECT_EQ(steps[3].kind, K::KeyDown);
    EXPECT_EQ(steps[3].key, "Right");
    EXPECT_EQ(steps[4].kind, K::Click);
    EXPECT_EQ(steps[4].key, "PlayButton");
    EXPECT_EQ(Log::Lines().size(), 5u); // one line for each skipped command
}

TEST(InputScriptTest, PadTouchAndTiltLinesParseAndBadOnesAreSkipped) {
    Log::SetEcho(false);
    Log::Clear();
    // The first nine lines are good and the last nine bad. Numbers must be whole tokens, so 12x is
    // refused and not read as 12, and the counts of coordinates and tilt values must match.
    const auto steps = InputScript::Parse("1 pad a down\n"
                                          "2 pad dpdown up\n"
                                          "3 pad leftx -0.5\n"
                                          "4 pad righttrigger 1\n"
                                          "5 touch 1 down 100 200\n"
                                          "6 touch 1 move 110 210\n"
                                          "7 touch 1 up 110 210\n"
                                          "8 tilt 0.5 9.7 -0.2\n"
                                          "8 touch 2 up PlayButton\n" // at the middle of its widget
                                          "9 pad wobble down\n"       // no such button
                                          "9 pad leftx 1.5\n"         // past full travel
                                          "9 pad lefttrigger -1\n"    // a trigger only goes down
                                          "9 pad lefty fast\n"
                                          "9 touch -1 down 1 2\n"
                                          "9 touch 0 press 1 2\n"
                                          "9 touch 0 down 1\n"
                                          "9 touch 0 down 12x 5\n"
                                          "9 tilt 1 2\n");
    using K = InputScript::Step::Kind;
    ASSERT_EQ(steps.size(), 9u);
    // The last two steps share frame 8 and stay in the order written, tilt before touch.
    const K kinds[] = {K::PadDown,   K::PadUp,   K::PadAxis, K::PadAxis, K::TouchDown,
                       K::TouchMove, K::TouchUp, K::Tilt,    K::TouchUp};
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].kind, kinds[i]) << "line " << i + 1;
    EXPECT_EQ(steps[0].key, "a");
    EXPECT_FLOAT_EQ(steps[2].value[0], -0.5f);
    EXPECT_EQ(steps[4].finger, 1);
    EXPECT_EQ(steps[5].x, 110);
    EXPECT_EQ(steps[5].y, 210);
    EXPECT_FLOAT_EQ(steps[7].value[1], 9.7f);
    EXPECT_FLOAT_EQ(steps[7].value[2], -0.2f);
    // A touch given by coordinates leaves the key empty, while one aimed at a widget carries its
    // name there, so the key tells the two forms apart.
    EXPECT_TRUE(steps[5].key.empty());
    EXPECT_EQ(steps[8].finger, 2);
    EXPECT_EQ(steps[8].key, "PlayButton");
    EXPECT_EQ(Log::Lines().size(), 9u); // one line for each skipped command
}

// A script is refused whole when it is not a small regular file, and played only up to its line cap.
TEST(InputScriptTest, ScriptsAreBoundedAndOnlyRegularFilesAreRead) {
    Log::SetEcho(false);
    test::TempDir dir;
    const std::filesystem::path big = dir.Path() / "big.txt";
    // The file holds nothing but blank lines, so its size is the only reason to refuse it.
    test::WriteBytes(big, std::string(InputScript::kMaxBytes + 1, '\n'));
    for (const std::filesystem::path& file :
         {dir.Path(), std::filesystem::path("/dev/zero"), big, dir.Path() / "missing.txt"}) {
        SCOPED_TRACE(file);
        Log::Clear();
        // A missing script is reported as well, so all four files must leave exactly one line
        // naming the path.
        EXPECT_FALSE(InputScript::Load(file));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].text.find(file.string()), std::string::npos) << Log::Lines()[0].text;
    }

    std::string longScript;
    // Every line is a valid command, so the ten beyond the cap are lost to the cap alone.
    for (int i = 1; i <= InputScript::kMaxLines + 10; ++i) longScript += std::to_string(i) + " move 1 1\n";
    Log::Clear();
    EXPECT_EQ(InputScript::Parse(longScript).size(), static_cast<size_t>(InputScript::kMaxLines));
    // The cut is reported once, not once for each dropped line.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

} // namespace
} // namespace tf
