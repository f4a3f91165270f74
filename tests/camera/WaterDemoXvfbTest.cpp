// The water demonstration drawn for real: the pond shows a reflection only while the mirror is on, and the
// glitch pass runs the camera's picture through its program before it reaches the screen.
#include "platform/render/GameShots.h"

namespace tf::test {
namespace {

TEST(MirrorReflectionXvfbTest, ThePondShowsTheReflectionOnlyWhileTheMirrorIsOn) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    GameShots shots;
    const ScreenshotImage on = shots.Shoot(x, {"--scene", "water", "--frames", "5"}, "on");
    // R switches the mirror off before the frame is drawn; the frame count is the same.
    const auto off = shots.Script("off", "2 key R down\n3 key R up\n");
    const ScreenshotImage without =
        shots.Shoot(x, {"--scene", "water", "--frames", "5", "--input-script", off.string()}, "off");
    ASSERT_EQ(on.width, 1280);
    ASSERT_EQ(without.width, 1280);
    // The pond spans about 210..1070 x 350..440 of the picture: the barn, silo and trees show in it.
    EXPECT_GT(on.DifferenceIn(without, 300, 355, 1000, 435), 0.2);
    // The sky and the buildings themselves are the same picture.
    EXPECT_LT(on.DifferenceIn(without, 480, 0, 1280, 330), 0.001);
    EXPECT_LT(on.DifferenceIn(without, 0, 470, 1280, 720), 0.001);
}

TEST(EffectsXvfbTest, TheGlitchPassShiftsBandsOfTheCamerasPictureButNotTheInterface) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    GameShots shots;
    const ScreenshotImage plain = shots.Shoot(x, {"--scene", "water", "--frames", "6"}, "plain");
    const auto glitch = shots.Script("glitch", "2 key G down\n3 key G up\n");
    const ScreenshotImage glitched =
        shots.Shoot(x, {"--scene", "water", "--frames", "6", "--input-script", glitch.string()}, "glitched");
    // Some bands of the scene move sideways: edges of the barn, silo and trees land elsewhere.
    EXPECT_GT(glitched.DifferenceIn(plain, 300, 80, 1280, 460), 0.02);
    EXPECT_GT(glitched.DistinctColours(), 200u) << "still the drawn scene, not a blank pass";
    // The panel is drawn over the passed picture, untouched.
    EXPECT_LT(glitched.DifferenceIn(plain, 0, 0, 200, 80), 0.01);
}

} // namespace
} // namespace tf::test
