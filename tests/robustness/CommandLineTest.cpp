// The command line is typed by players and scripts: anything unusable ends the program with a usage
// message and a non-zero code before the game starts, and a scene name that does not exist is refused.
#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "common/ParsedCommandLine.h"
#include "content/GameStatics.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tf::test {
namespace {

TEST(CommandLineTest, UnusableArgumentsStopWithAUsageMessageAndAFailureCode) {
    const struct {
        std::vector<std::string> args;
        const char* shown; // part of the message
    } cases[] = {
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--quality", "7"}, "--quality"},
        {{"--quality", "-1"}, "--quality"},
        {{"--frames"}, "--frames"},
        {{"--unknown"}, "--unknown"},
        {{"stray"}, "stray"},
        {{"--screenshot", "shot.png"}, "--screenshot needs a window and --frames N"},
        {{"--headless", "--frames", "3", "--screenshot", "shot.png"}, "--screenshot needs a window"},
        {{"--frames", "0", "--screenshot", "shot.png"}, "--screenshot needs a window"},
        {{"--headless", "--input-script", "events.txt"}, "--input-script needs a window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.run);
        EXPECT_GT(p.exitCode, 0);
        EXPECT_NE(p.output.find(c.shown), std::string::npos) << p.output;
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitCleanly) {
    for (const char* flag : {"--help", "--version"}) {
        SCOPED_TRACE(flag);
        const Parsed p = Parse({flag});
        EXPECT_FALSE(p.run);
        EXPECT_EQ(p.exitCode, 0);
        EXPECT_NE(p.output.find("tractorfarm"), std::string::npos) << p.output;
    }
}

TEST(CommandLineTest, HelpNamesTheDataFolderThatWillBeUsed) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/help-data home", 1);
    const Parsed p = Parse({"--help"});
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_NE(p.output.find("--data-dir"), std::string::npos) << p.output;
    EXPECT_NE(p.output.find("/tmp/help-data home/tractorfarm"), std::string::npos) << p.output;
}

TEST(CommandLineTest, UsableArgumentsAreTakenAsGiven) {
    const Parsed p = Parse({"--headless", "--frames=0", "--quality", "6", "--scene", "drone", "--data-dir", "/tmp/x y"});
    ASSERT_TRUE(p.run) << p.output;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.quality, 6);
    EXPECT_EQ(p.options.scene, "drone");
    EXPECT_EQ(p.options.dataDir, "/tmp/x y");

    // An empty data folder is the default one, never the working directory.
    const Parsed empty = Parse({"--data-dir", ""});
    ASSERT_TRUE(empty.run);
    EXPECT_EQ(empty.options.dataDir, app::DefaultDataDir());
}

TEST(CommandLineTest, AnUnknownSceneIsRefusedBeforeAnyFrameRuns) {
    TempDir dir;
    Log::SetEcho(false);
    Log::Clear();
    content::ResetGameStatics();
    app::Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = dir.Path();
    options.scene = "../../etc/passwd";
    EXPECT_EQ(app::Run(options), 2);
    EXPECT_TRUE(Log::Contains("No scene named ../../etc/passwd"));
    EXPECT_FALSE(Log::Contains("Ran 1 frames; active scene 0"));
    content::ResetGameStatics();
}

} // namespace
} // namespace tf::test
