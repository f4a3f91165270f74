// The main menu in the real window: reached from the splash, and answering a click at the mode button.
// Button positions come from the same scene built headless, so the clicks follow the layout.
#include "frontend/MenuSceneFixture.h"
#include "platform/render/GameShots.h"

namespace tf::test {
namespace {

class XvfbMenuTest : public MenuSceneFixture {
protected:
    // Where a widget sits in the 1280 x 720 canvas, which is the window's size under Xvfb.
    ui::Rect RectOf(std::string_view name) {
        SceneObject* o = Named(name);
        EXPECT_NE(o, nullptr) << name;
        const ui::Widget* w = o ? o->GetComponent<ui::Widget>() : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w ? w->ScreenRect() : ui::Rect{};
    }
    // Input-script lines clicking the centre of a widget at the given frames.
    std::string Click(std::string_view name, int frame) {
        const ui::Rect r = RectOf(name);
        const std::string at = std::to_string(static_cast<int>(r.x + r.width / 2)) + " " +
                               std::to_string(static_cast<int>(r.y + r.height / 2)) + "\n";
        return std::to_string(frame) + " move " + at + std::to_string(frame + 1) + " down " + at +
               std::to_string(frame + 2) + " up " + at;
    }

    // Frames until the menu's opening cover (half a second) is gone.
    static constexpr int kMenuShown = 45;
    GameShots shots;
};

TEST_F(XvfbMenuTest, TheGameStartsAndReachesTheMenu) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    // The splash holds three seconds, then the menu loads in the background: 260 frames at 60 a second.
    const ScreenshotImage started = shots.Shoot(x, {"--frames", "260"}, "started");
    shots.ClearData();
    const ScreenshotImage menu =
        shots.Shoot(x, {"--scene", "MainMenu", "--frames", std::to_string(kMenuShown)}, "menu");
    EXPECT_GT(menu.DistinctColours(), 20u) << "the menu is drawn";
    EXPECT_LT(started.DifferenceFrom(menu), 0.02) << "the started game shows the main menu";
}

TEST_F(XvfbMenuTest, AClickAtTheModeButtonOpensTheModeChoice) {
    OpenMenu();
    std::string accept = Click("AcceptPolicyButton", kMenuShown);
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    std::string play = Click("PlayButton", kMenuShown + 5);
    ASSERT_TRUE(Press("PlayButton"));
    Step();
    const ui::Rect modes = RectOf("ModesPanel");

    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage before = shots.Shoot(x,
                                               {"--scene", "MainMenu", "--frames", std::to_string(kMenuShown + 12),
                                                "--input-script", shots.Script("accept", accept).string()},
                                               "accepted");
    shots.ClearData();
    const ScreenshotImage after = shots.Shoot(x,
                                              {"--scene", "MainMenu", "--frames", std::to_string(kMenuShown + 12),
                                               "--input-script", shots.Script("play", accept + play).string()},
                                              "modes");
    const double changed =
        after.DifferenceIn(before, static_cast<int>(modes.x), static_cast<int>(modes.y),
                           static_cast<int>(modes.x + modes.width), static_cast<int>(modes.y + modes.height));
    EXPECT_GT(changed, 0.1) << "the mode choice panel appeared";
}

} // namespace
} // namespace tf::test
