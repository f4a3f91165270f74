// Window input the game cannot use (pointer far outside the window, releases without presses, unknown
// keys, presses that end somewhere else) changes nothing: the frame drawn is the one without input.
#include "platform/render/GameShots.h"

namespace tf::test {
namespace {

TEST(XvfbOddInputTest, UnusableWindowInputLeavesTheSceneAsItWas) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    GameShots shots;
    const std::vector<std::string> run = {"--scene", "RenderTest", "--frames", "8"};
    const ScreenshotImage still = shots.Shoot(x, run, "still");
    // The "Paint the ball" button spans 40..260 x 110..180 of the window.
    const auto script = shots.Script("odd", "1 move -100000 -100000\n"
                                            "2 down 99999 -5\n"
                                            "3 up 150 145\n"
                                            "3 key Left up\n"
                                            "3 key Nosuchkey down\n"
                                            "4 down 150 145\n"
                                            "4 move 5000 5000\n"
                                            "5 up 5000 5000\n"
                                            "0 move 1 1\n"
                                            "six down 1 1\n");
    std::vector<std::string> odd = run;
    odd.insert(odd.end(), {"--input-script", script.string()});
    const ScreenshotImage after = shots.Shoot(x, odd, "odd");
    ASSERT_EQ(after.width, still.width);
    ASSERT_EQ(after.height, still.height);
    EXPECT_LT(still.DifferenceFrom(after), 0.002);
    // Painted, the ball right of the tractor would change nearly all of its pixels.
    EXPECT_LT(still.DifferenceIn(after, 850, 320, 910, 380, 2), 0.1);
}

} // namespace
} // namespace tf::test
