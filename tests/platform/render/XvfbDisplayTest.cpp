// The window on a real display: a start without a game pad, a resize while running (the scene is drawn at
// the new size in the right proportions), F11 kept for the next start, and F12 saving a picture.
#include "platform/render/DisplaySettings.h"
#include "platform/render/GameShots.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace tf::test {
namespace {

class XvfbDisplayTest : public ::testing::Test {
protected:
    std::string LogOf(const std::string& name) const {
        std::ifstream in(shots.dataDir().parent_path() / (name + ".log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    ScreenshotImage Shoot(const XvfbServer& x, const std::string& name, const std::string& script) {
        return shots.Shoot(
            x, {"--scene", "RenderTest", "--frames", "12", "--input-script", shots.Script(name, script).string()},
            name);
    }

    GameShots shots;
};

// Share of sample points of narrow that differ from the points of wide shifted right by dx.
double DifferenceShifted(const ScreenshotImage& narrow, const ScreenshotImage& wide, int dx, int y0) {
    size_t differ = 0, total = 0;
    for (int y = y0; y < narrow.height; y += 4)
        for (int x = 0; x < narrow.width; x += 4, ++total) {
            const std::uint8_t *a = narrow.At(x, y), *b = wide.At(x + dx, y);
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
            differ += d > 24 ? 1 : 0;
        }
    return static_cast<double>(differ) / static_cast<double>(total);
}

TEST_F(XvfbDisplayTest, WithoutAPadTheSceneIsDrawnAtTheNewSizeAfterAResize) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage wide = Shoot(x, "wide", "");
    const ScreenshotImage narrow = Shoot(x, "narrow", "2 resize 960 720\n");
    ASSERT_EQ(wide.width, 1280);
    ASSERT_EQ(narrow.width, 960);
    ASSERT_EQ(narrow.height, 720);
    EXPECT_EQ(LogOf("narrow").find("Game pad connected"), std::string::npos);
    EXPECT_GT(narrow.DistinctColours(), 200u) << "still a drawn scene";
    // The same height of view: the narrower window shows the middle of the wide picture, not a squeezed
    // whole. Below the interface (which keeps to the canvas and so is squeezed).
    EXPECT_LT(DifferenceShifted(narrow, wide, 160, 200), 0.05);
    EXPECT_GT(DifferenceShifted(narrow, wide, 0, 200), 0.1) << "the check tells a squeezed picture apart";
}

TEST_F(XvfbDisplayTest, FullscreenIsKeptForTheNextStartAndF12SavesAPicture) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    Shoot(x, "toggle", "3 key F11 down\n4 key F11 up\n6 key F12 down\n7 key F12 up\n");
    EXPECT_TRUE(DisplaySettings::Load(*SettingsStore::OpenFile(shots.dataDir() / "settings.db")).fullScreen);
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(shots.dataDir() / "screenshots"))
        pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].filename().string().rfind("shot-", 0), 0u) << pictures[0];
    EXPECT_NE(LogOf("toggle").find("Screenshot saved to " + pictures[0].string()), std::string::npos)
        << LogOf("toggle");
    EXPECT_EQ(ScreenshotImage::Load(pictures[0]).width, 1280);

    // Started again fullscreen, the window keeps the display's size when asked for another.
    const ScreenshotImage full = Shoot(x, "full", "2 resize 960 720\n");
    EXPECT_EQ(full.width, 1280);
    EXPECT_EQ(full.height, 720);
}

} // namespace
} // namespace tf::test
