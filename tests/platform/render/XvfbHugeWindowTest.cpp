// A window made far larger than any buffer the driver can make: the game keeps it within what it can draw and
// goes on drawing whole frames.
#include "platform/render/GameShots.h"
#include "platform/render/detail/GlLimits.h"

#include <fstream>
#include <sstream>

namespace tf::test {
namespace {

TEST(XvfbHugeWindowTest, AResizePastTheDriversLimitsIsHeldToTheLargestDrawableSize) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    GameShots shots;
    // Quality 0 draws straight into the window; quality 6 through the smoothed offscreen picture.
    for (const char* quality : {"0", "6"}) {
        SCOPED_TRACE(quality);
        const std::string name = std::string("huge-") + quality;
        const ScreenshotImage shot =
            shots.Shoot(x,
                        {"--scene", "RenderTest", "--frames", "3", "--quality", quality, "--input-script",
                         shots.Script(name, "1 resize 32767 32767\n").string()},
                        name);
        EXPECT_EQ(shot.width, gl::kMaxFramebufferSide);
        EXPECT_EQ(shot.height, gl::kMaxFramebufferSide);
        EXPECT_GT(shot.DistinctColours(), 50u) << "a drawn scene, not a cleared window";
    }
}

} // namespace
} // namespace tf::test
