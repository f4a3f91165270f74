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

// Feeds argument lists to Parse and checks the Parsed it returns: whether to run, the exit code,
// the text to print and the options. The last two tests skip Parse, fill in app::Options by hand
// and judge app::Run by its return code and by what it left in the Log. Log and the game statics
// are shared by the whole process, so those tests reset the statics at both ends and clear the log
// before each run they inspect.
TEST(CommandLineTest, UnusableArgumentsStopWithAUsageMessageAndAFailureCode) {
    // Number rows sit just past a limit (7 and -1 for 0 to 6, 31 for 1 to 30) or cannot be held at
    // all: 1e400 is beyond a double, 400 nines beyond any built-in integer.
    const struct {
        std::vector<std::string> args;
        const char* shown; // part of the message
    } cases[] = {
        {{"--frames", "-5"}, "--frames: takes a whole number from 0 to 2147483647, not \"-5\""},
        {{"--frames", "many"}, "--frames: takes a whole number from 0 to 2147483647"},
        {{"--frames", "1e400"}, "--frames: takes a whole number from 0 to 2147483647"},
        {{"--frames", std::string(400, '9')}, "--frames: takes a whole number from 0 to 2147483647"},
        {{"--quality", "7"}, "--quality: takes a whole number from 0 to 6"},
        {{"--quality", "-1"}, "--quality: takes a whole number from 0 to 6"},
        {{"--quality", "2.5"}, "--quality: takes a whole number from 0 to 6"},
        {{"--level", "31"}, "--level: takes a whole number from 1 to 30"},
        {{"--mode", "hard"}, "--mode: takes challange or free, not \"hard\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--unknown"}, "--unknown"},
        {{"stray"}, "stray"},
        {{"--screenshot", "shot.png"}, "--screenshot needs a window and --frames N"},
        {{"--headless", "--frames", "3", "--screenshot", "shot.png"}, "--screenshot needs a window"},
        {{"--frames", "0", "--screenshot", "shot.png"}, "--screenshot needs a window"},
        {{"--headless", "--input-script", "events.txt"}, "--input-script needs a window"},
    };
    for (const auto& c : cases) {
        // Every row needs at least one argument, because front() on an empty vector is undefined.
        // The first row is traced as "--frames -5".
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.run);
        EXPECT_GT(p.exitCode, 0);
        EXPECT_NE(p.output.find(c.shown), std::string::npos) << p.output;
        // One short sentence, then the pointer to --help at most.
        const std::string first = p.output.substr(0, p.output.find('\n'));
        // Without a newline find gives npos, and substr then takes the whole text, so one-line
        // output is measured too. The row of 400 nines passes only if its value is not echoed in
        // full here.
        EXPECT_LT(first.size(), 100u) << first;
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
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards old serves
    // only to tell set from unset.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/help-data home", 1);
    const Parsed p = Parse({"--help"});
    // Put back before the checks, so later tests in this process see the caller's environment. A
    // variable that was unset is removed, since an empty value is not the same as none.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_NE(p.output.find("--data-dir"), std::string::npos) << p.output;
    EXPECT_NE(p.output.find("/tmp/help-data home/tractorfarm"), std::string::npos) << p.output;
}

TEST(CommandLineTest, UsableArgumentsAreTakenAsGiven) {
    // Mixes the "--name=value" and "--name value" forms, and takes the limits 0 and 6 as valid
    // values.
    const Parsed p =
        Parse({"--headless", "--frames=0", "--quality", "6", "--scene", "drone", "--data-dir", "/tmp/x y"});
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
    // A completed one-frame run logs this text, as the next test shows, so its absence means the
    // scene was refused first.
    EXPECT_FALSE(Log::Contains("Ran 1 frames; active scene 0"));
    content::ResetGameStatics();
}

// A data folder that was asked for and cannot be used stops the game before it starts; the default folder
// failing is played through in memory, with a notice that nothing will be kept.
TEST(CommandLineTest, AnUnusableDataFolderStopsTheGameOnlyWhenItWasAskedFor) {
    TempDir dir;
    Log::SetEcho(false);
    content::ResetGameStatics();
    // The parent, "file", is written as a regular file, so creating "data" below it fails whatever
    // the user's permissions.
    const std::filesystem::path blocked = dir.Path() / "file" / "data";
    WriteBytes(dir.Path() / "file", "not a folder");
    app::Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = blocked;
    options.dataDirGiven = true;
    Log::Clear();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::Run(options), 2);
    const std::string output = ::testing::internal::GetCapturedStderr();
    // Compares all of stderr, so one extra line fails the test.
    EXPECT_EQ(output, "--data-dir: " + blocked.string() + " cannot be created (Not a directory)\n");
    EXPECT_FALSE(Log::Contains("Ran 1 frames; active scene 0"));

    // Same blocked path; only the flag differs, so it alone decides between stopping with 2 and
    // playing on with 0.
    options.dataDirGiven = false;
    Log::Clear();
    EXPECT_EQ(app::Run(options), 0);
    EXPECT_TRUE(
        Log::Contains("Progress will not be saved: " + blocked.string() + " cannot be created (Not a directory)"));
    EXPECT_TRUE(Log::Contains("Ran 1 frames; active scene 0"));

    options.dataDir = dir.Path() / "usable";
    options.dataDirGiven = true;
    Log::Clear();
    EXPECT_EQ(app::Run(options), 0);
    // Looks for the part of the notice without a path, so a notice about any folder is caught.
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.text.find("will not be saved"), std::string::npos);
    content::ResetGameStatics();
}

} // namespace
} // namespace tf::test
