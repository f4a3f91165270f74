// The menus in the real window with a pad alone and with fingers alone: from the privacy dialog of a first
// start to the wheat levels, each screen waited for. The wait lines say in the game's output when the screen
// they wait for came up, and only a press that worked brings the next one.
#include "platform/render/GameShots.h"

namespace tf::test {
namespace {

TEST(XvfbHandheldMenuTest, APadAloneAndFingersAloneReachTheLevelChoice) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const struct {
        const char* name;
        const char* script;
    } kRuns[] = {
        {"pad", "1 pad leftx 0\n"
                "1 wait AcceptPolicyButton\n"
                "2 pad a down\n"
                "4 pad a up\n"
                "4 wait PlayButton\n"
                "5 pad a down\n"
                "7 pad a up\n"
                "7 wait FreeDriveButton\n"
                "8 pad dpdown down\n" // the focus starts on Free Drive: down to Wheat
                "10 pad dpdown up\n"
                "12 pad a down\n"
                "14 pad a up\n"
                "14 wait Level1Button\n"},
        // Named fingers land wherever the layout has put the button; a finger answers on its release.
        {"touch", "1 wait AcceptPolicyButton\n"
                  "2 touch 0 down AcceptPolicyButton\n"
                  "4 touch 0 up AcceptPolicyButton\n"
                  "4 wait PlayButton\n"
                  "5 touch 3 down PlayButton\n"
                  "7 touch 3 up PlayButton\n"
                  "7 wait WheatButton\n"
                  "8 touch 0 down WheatButton\n"
                  "10 touch 0 up WheatButton\n"
                  "10 wait Level1Button\n"},
    };
    GameShots shots;
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.name);
        shots.ClearData(); // a first start each time, with the privacy dialog
        // The level choice is up some 45 frames in.
        shots.Shoot(x,
                    {"--scene", "MainMenu", "--offline", "--quality", "1", "--frames", "120", "--input-script",
                     shots.Script(run.name, run.script).string()},
                    run.name);
        const std::string output = shots.Output(run.name);
        EXPECT_NE(output.find("Input script: Level1Button came up"), std::string::npos) << output;
        EXPECT_EQ(output.find("skipped"), std::string::npos) << output;
    }
}

} // namespace
} // namespace tf::test
