// The windowed game drawn for real: a private Xvfb display and Mesa's software renderer.
#include "platform/render/ScreenshotImage.h"
#include "platform/render/XvfbServer.h"

#include <fstream>
#include <sstream>

namespace tf::test {
namespace {

class XvfbRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tf-xvfb-" + std::to_string(getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the game and returns the screenshot it saved; the game's output is shown on failure.
    ScreenshotImage Shoot(const XvfbServer& x, std::vector<std::string> args, const std::string& name) {
        const auto png = dir_ / (name + ".png");
        const auto log = dir_ / (name + ".log");
        args.insert(args.end(), {"--data-dir", (dir_ / "data").string(), "--screenshot", png.string()});
        const int rc = RunGame(x, args, log);
        std::ifstream in(log);
        std::stringstream output;
        output << in.rdbuf();
        EXPECT_EQ(rc, 0) << output.str();
        EXPECT_TRUE(std::filesystem::exists(png)) << output.str();
        return ScreenshotImage::Load(png);
    }

    std::filesystem::path dir_;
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
    // Same scene: most of the picture agrees; shadows and edges do not.
    const double d = high.DifferenceFrom(low);
    EXPECT_GT(d, 0.001);
    EXPECT_LT(d, 0.25);
}

} // namespace
} // namespace tf::test
