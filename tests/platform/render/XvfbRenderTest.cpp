// The windowed game drawn for real: a private Xvfb display and Mesa's software renderer.
#include "platform/render/GameShots.h"

namespace tf::test {
namespace {

class XvfbRenderTest : public ::testing::Test {
protected:
    GameShots shots;
    ScreenshotImage Shoot(const XvfbServer& x, std::vector<std::string> args, const std::string& name) {
        return shots.Shoot(x, std::move(args), name);
    }
};

TEST_F(XvfbRenderTest, RenderTestSceneShowsSkyGroundAndObjects) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage img = Shoot(x, {"--scene", "RenderTest", "--frames", "3"}, "rendertest");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    // Shaded meshes, text and fog give many colours; a blank or cleared frame has one or two.
    EXPECT_GT(img.DistinctColours(), 200u);
    const std::uint8_t* sky = img.At(640, 20);
    EXPECT_GT(sky[2], sky[0]) << "sky at the top is blue";
    const std::uint8_t* ground = img.At(640, 690);
    EXPECT_GT(ground[1], ground[0]) << "ground at the bottom is green";
    EXPECT_GT(ground[1], ground[2]);
}

TEST_F(XvfbRenderTest, LowQualityDiffersOnlyInDetail) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage high = Shoot(x, {"--scene", "RenderTest", "--frames", "3"}, "high");
    const ScreenshotImage low = Shoot(x, {"--scene", "RenderTest", "--frames", "3", "--quality", "1"}, "low");
    // Drawn at a reduced size, then scaled up to the window.
    const ScreenshotImage scaled = Shoot(x, {"--scene", "RenderTest", "--frames", "3", "--quality", "0"}, "scaled");
    // Same scene: most of the picture agrees; shadows and edges do not.
    for (const ScreenshotImage* other : {&low, &scaled}) {
        const double d = high.DifferenceFrom(*other);
        EXPECT_GT(d, 0.001);
        EXPECT_LT(d, 0.25);
    }
}

// A click at the button's window position reaches the button through the window's events, the pointer
// mapping and the canvas hit test; its action shows in the next frame's picture.
TEST_F(XvfbRenderTest, AClickOnAButtonRunsItsAction) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage before = Shoot(x, {"--scene", "RenderTest", "--frames", "6"}, "before");
    // The "Paint the ball" button spans 40..260 x 110..180 of the 1280 x 720 canvas (the window's size).
    const auto script = shots.Script("click", "2 move 150 145\n3 down 150 145\n4 up 150 145\n");
    const ScreenshotImage after =
        Shoot(x, {"--scene", "RenderTest", "--frames", "6", "--input-script", script.string()}, "after");
    // The ball sits right of the tractor; painted red its pixels lose their green.
    int redder = 0;
    for (int y = 320; y < 380; y += 2)
        for (int x0 = 850; x0 < 910; x0 += 2) {
            const std::uint8_t *a = before.At(x0, y), *b = after.At(x0, y);
            if (b[0] > 150 && b[1] + 60 < a[1]) ++redder;
        }
    EXPECT_GT(redder, 50);
}

TEST_F(XvfbRenderTest, ArrowKeysReachTheScripts) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage still = Shoot(x, {"--scene", "RenderTest", "--frames", "40"}, "still");
    const auto script = shots.Script("drive", "2 key Left down\n");
    const ScreenshotImage moved =
        Shoot(x, {"--scene", "RenderTest", "--frames", "40", "--input-script", script.string()}, "moved");
    // The tractor drove left for about 0.6 s (3.8 m): its red body left its old place.
    auto red = [](const ScreenshotImage& img) {
        int n = 0;
        for (int y = 330; y < 420; y += 2)
            for (int x0 = 730; x0 < 860; x0 += 2) {
                const std::uint8_t* p = img.At(x0, y);
                n += p[0] > 180 && p[1] < 60 && p[2] < 60 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(red(still), 200);
    EXPECT_LT(red(moved), red(still) / 2);
}

} // namespace
} // namespace tf::test
