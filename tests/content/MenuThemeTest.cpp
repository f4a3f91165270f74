// The menu scene drawn in the interface theme: colours from the palette, buttons and dialogs framed, every
// dialog opaque and modal, icons on coins, locks and level buttons.
#include "content/LevelTable.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/art/Palette.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tf::test {
namespace {

class MenuTheme : public MenuSceneFixture {
protected:
    // The policy is not accepted here, so the menu opens as on a first run, with the privacy
    // dialog up. The test of that dialog relies on it.
    MenuTheme() { OpenMenu(); }

    template <class T>
    std::vector<T*> All() const {
        // Hidden objects are included, so closed screens and dialogs are checked without opening
        // them.
        return engine->FindObjectsOfType<T>(true);
    }
    // A colour passes when it equals one of the interface colours or one of the two machine
    // paints, or when it is fully transparent and so draws nothing. A new palette entry used in
    // the menu has to be added to these lists.
    static bool FromPalette(const Color& c) {
        const std::array<Color, 12> interface {
            MenuPalette::backdrop, MenuPalette::panel, MenuPalette::button, MenuPalette::overlay,
                MenuPalette::pictureVeil, MenuPalette::lockedButton, MenuPalette::mark, MenuPalette::text, MenuPalette::title, MenuPalette::coin,
                MenuPalette::farmTint, MenuPalette::track
        };
        const std::array<Color, 2> paint{MachinePalette::yellow, MachinePalette::red};
        for (const Color& p : interface)
            if (c == p) return true;
        for (const Color& p : paint)
            if (c == p) return true;
        return c.a == 0.f;
    }
};

TEST_F(MenuTheme, EveryImageAndLabelTakesItsColourFromThePalette) {
    for (ui::Image* image : All<ui::Image>()) {
        // Pictures keep their own colours; a promoted game shows its tile colour until its picture arrives.
        if (image->texture || !image->sprite.empty() || image->gameObject()->name == "PromoImage") continue;
        EXPECT_TRUE(FromPalette(image->color)) << image->gameObject()->name;
    }
    for (ui::Text* label : All<ui::Text>()) EXPECT_TRUE(FromPalette(label->color)) << label->gameObject()->name;
}

TEST_F(MenuTheme, ButtonsAreFramedAndEveryDialogIsOpaqueAndModal) {
    for (ui::Button* button : All<ui::Button>()) {
        const auto* image = button->GetComponent<ui::Image>();
        // Buttons without an image have no frame to check, and those showing a picture are drawn
        // without the theme's frame.
        if (!image || image->texture || image->gameObject()->name == "PromoImage") continue;
        // A lock cover answers a click with what opens it, drawn as a rounded dimming.
        const bool veil = image->color == MenuPalette::overlay || image->color == MenuPalette::pictureVeil;
        const ui::Frame frame = veil ? ui::Frame::Rounded : ui::Frame::Button;
        EXPECT_EQ(image->frame, frame) << button->gameObject()->name;
    }
    for (const char* name : {"PrivacyDialog", "ExitDialog", "NotCashPanel", "SuccessPanel", "RewardedMessage",
                             "SettingsPanel", "StorePanel", "CoinModeLocked"}) {
        SCOPED_TRACE(name);
        SceneObject* dialog = Named(name);
        // The assertions on the dialog and its image end the test, as the lines after them use the
        // pointers. The expectations below let the remaining dialogs be checked.
        ASSERT_NE(dialog, nullptr);
        const auto* image = dialog->GetComponent<ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->modal);
        EXPECT_EQ(image->frame, ui::Frame::Panel);
        EXPECT_EQ(image->color.a, 1.f) << "nothing behind shows through";
    }
}

TEST_F(MenuTheme, TheFirstRunPrivacyDialogKeepsStartFarmingFromTakingClicks) {
    // The opening cover needs time to go away; while it is up, it could be what keeps the button
    // from being hit.
    StepSeconds(3.f);
    ASSERT_FALSE(Shown("MenuCover")) << "the opening cover is gone";
    ASSERT_TRUE(Shown("PrivacyDialog"));
    ASSERT_TRUE(Shown("FirstTimeStartButton"));
    const ui::Rect start = Named("FirstTimeStartButton")->GetComponent<ui::Widget>()->ScreenRect();
    const Vector2 centre{start.x + start.width * 0.5f, start.y + start.height * 0.5f};
    // The modal dialog takes the point away from the button behind it, and the hit test gives null
    // because no control of the dialog lies there.
    EXPECT_EQ(ui::Canvas::HitTestAll(*engine, centre), nullptr);
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    // The same point now finds the button, which shows that the null above came from the dialog
    // and not from a point that missed.
    EXPECT_EQ(ui::Canvas::HitTestAll(*engine, centre), ButtonOf("FirstTimeStartButton"));
}

TEST_F(MenuTheme, CoinsLocksAndLevelTasksCarryTheirIcons) {
    for (const char* coins : {"CoinIcon", "LevelCoins", "MachineCoinsLabel", "GarageCoinsLabel", "ProTractorPrice"})
        EXPECT_EQ(Named(coins)->GetComponent<ui::Text>()->icon, ui::Icon::Coins) << coins;
    // Counted so that the loop can't pass with no lock found. The check is a lower bound, so
    // further locks do not break it.
    int covers = 0;
    for (ui::Image* image : All<ui::Image>()) {
        if (image->gameObject()->name != "Lock") continue;
        ++covers;
        const auto* lock = image->gameObject()->GetComponentInChildren<ui::Text>(true);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->icon, ui::Icon::Lock);
    }
    EXPECT_GE(covers, 30) << "every level, the locked crops and the locked garage entry";
    // Pairs each task with the icon its level buttons must carry. A new task needs a row here, or
    // its levels are expected to have no icon.
    const std::array<std::pair<content::LevelTask, ui::Icon>, 10> tasks{{
        {content::LevelTask::Plane, ui::Icon::Planer},
        {content::LevelTask::Plow, ui::Icon::Plow},
        {content::LevelTask::Sow, ui::Icon::Seeder},
        {content::LevelTask::Water, ui::Icon::Water},
        {content::LevelTask::Spray, ui::Icon::Drone},
        {content::LevelTask::Refuel, ui::Icon::Fuel},
        {content::LevelTask::Harvest, ui::Icon::Harvester},
        {content::LevelTask::Collect, ui::Icon::Trolley},
        {content::LevelTask::Sell, ui::Icon::Market},
        {content::LevelTask::Wash, ui::Icon::Wash},
    }};
    for (int level = 1; level <= 30; ++level) {
        SceneObject* button = Named("Level" + std::to_string(level) + "Button");
        ASSERT_NE(button, nullptr);
        // Hidden captions are included, as the level lists are closed while this runs.
        const auto* caption = button->GetComponentInChildren<ui::Text>(true);
        // Stays None when the level's task has no row in the table, so an unexpected icon on such
        // a level fails too.
        ui::Icon expected = ui::Icon::None;
        for (const auto& [task, icon] : tasks)
            if (task == content::TaskOfLevel(level)) expected = icon;
        EXPECT_EQ(caption->icon, expected) << "level " << level;
        EXPECT_EQ(caption->text, std::to_string(level));
    }
}

} // namespace
} // namespace tf::test
