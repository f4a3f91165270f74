// The command line's autopilot run: the flags it takes, the one line it prints and the progress it saves in
// the data folder.
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "common/ParsedCommandLine.h"
#include "content/GameStatics.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tf::test {
namespace {

// A run needs no level or mode, since both have defaults. Levels run from 1 to 30, so 0 and 31 are
// the nearest refused values, and mode names are case-sensitive: "free" is taken, "Free" is not.
TEST(AutopilotCommandLine, TakesTheLevelAndModeAndRefusesAnythingElse) {
    const Parsed ok = Parse({"--headless", "--autopilot", "--level", "17", "--mode", "free"});
    ASSERT_TRUE(ok.run) << ok.output;
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_EQ(ok.options.level, 17);
    EXPECT_EQ(ok.options.mode, "free");
    const Parsed defaults = Parse({"--headless", "--autopilot"});
    ASSERT_TRUE(defaults.run);
    EXPECT_EQ(defaults.options.level, 1);
    EXPECT_EQ(defaults.options.mode, "challange");

    // A refusal must give a positive exit code and name the flag at fault, so a row that fails for
    // some other reason does not pass.
    const struct {
        std::vector<std::string> args;
        const char* shown;
    } refused[] = {
        {{"--autopilot", "--input-script", "steps.txt"}, "--input-script cannot be played into an autopilot run"},
        {{"--headless", "--autopilot", "--level", "0"}, "--level"},
        {{"--headless", "--autopilot", "--level", "31"}, "--level"},
        {{"--headless", "--autopilot", "--mode", "Free"}, "--mode"},
    };
    for (const auto& c : refused) {
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.run);
        EXPECT_GT(p.exitCode, 0);
        EXPECT_NE(p.output.find(c.shown), std::string::npos) << p.output;
    }
}

TEST(AutopilotCommandLine, PrintsOneLineAndKeepsTheProgressInTheDataFolder) {
    TempDir dir;
    // Standard output is captured and its line breaks counted below, so log lines must not be
    // echoed into it.
    Log::SetEcho(false);
    app::Options options;
    options.headless = true;
    options.autopilot = true;
    options.level = 6;
    // Both runs share this folder, which is how the second one finds the coins and unlocked level
    // of the first.
    options.dataDir = dir.Path();
    std::vector<std::string> lines;
    for (int run = 0; run < 2; ++run) {
        // Static state would otherwise carry over within the process. After the reset, what the
        // second run knows of the first comes from the saved data.
        content::ResetGameStatics();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(app::Run(options), 0);
        lines.push_back(::testing::internal::GetCapturedStdout());
    }
    // Level 6 pays 200 and 50; the first run unlocks level 2, the second (level 6 is above it) level 3.
    EXPECT_EQ(lines[0].rfind("outcome=complete level=6 mode=challange time_used=", 0), 0u) << lines[0];
    // The prefix check ends at time_used= and this one starts after its value, so the exact
    // driving time is left open. The line break in the text shows that the unlocked level comes
    // last.
    EXPECT_NE(lines[0].find(" time_allowed=90 coins=250 UNLOCKLEVEL=2\n"), std::string::npos) << lines[0];
    // The coins add up over the runs: 250 from the first and 250 from the second.
    EXPECT_NE(lines[1].find(" coins=500 UNLOCKLEVEL=3\n"), std::string::npos) << lines[1];
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\n'), 1);

    options.mode = "free";
    content::ResetGameStatics();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run(options), 0) << "free drive is meant to end on the time-up dialog";
    const std::string free = ::testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // Free mode counts time-up as its normal end, hence exit code 0.
    EXPECT_EQ(free.rfind("outcome=timeup level=6 mode=free ", 0), 0u) << free;
    // Puts the statics back to their defaults for tests that run later in the same process.
    content::ResetGameStatics();
}

} // namespace
} // namespace tf::test
