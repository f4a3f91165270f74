// Gameplay on level 1 in the real window: a drawn farm that is not the menu, and a held key that drives the
// tractor. Button positions come from the same scene built headless.
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "platform/render/GameShots.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Widget.h"

namespace tf::test {
namespace {

constexpr int kGameplayScene = 2;

class XvfbGameplayTest : public EngineFixture {
protected:
    XvfbGameplayTest() {
        content::RegisterGameScenes(engine->scenes());
        ChooseLevelOne(engine->store());
        engine->LoadScene(kGameplayScene);
        Step(2);
    }

    // What the menu saves before it loads level 1 of the challenge.
    static void ChooseLevelOne(SettingsStore& store) {
        store.SetInt(PrefsManager::level, 1);
        store.SetString(PrefsManager::gameMode, "challange");
        store.SetInt(PrefsManager::Modes, 0);
        store.SetInt(PrefsManager::selectedPlayer, 0);
    }
    void SaveLevelOneForTheWindow() { ChooseLevelOne(*SettingsStore::OpenFile(shots.dataDir() / "settings.db")); }

    // Input-script lines clicking the centre of a shown widget at frame (move, press, release).
    std::string Click(std::string_view name, int frame) {
        SceneObject* o = engine->Find(name);
        EXPECT_NE(o, nullptr) << name;
        const ui::Widget* w = o ? o->GetComponent<ui::Widget>() : nullptr;
        EXPECT_NE(w, nullptr) << name;
        const ui::Rect r = w ? w->ScreenRect() : ui::Rect{};
        const std::string at = std::to_string(static_cast<int>(r.x + r.width / 2)) + " " +
                               std::to_string(static_cast<int>(r.y + r.height / 2)) + "\n";
        return std::to_string(frame) + " move " + at + std::to_string(frame + 1) + " down " + at +
               std::to_string(frame + 2) + " up " + at;
    }

    GameShots shots;
};

TEST_F(XvfbGameplayTest, LevelOneShowsTheFarmNotTheMenu) {
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScreenshotImage menu = shots.Shoot(x, {"--scene", "MainMenu", "--frames", "45"}, "menu");
    SaveLevelOneForTheWindow();
    const ScreenshotImage farm = shots.Shoot(x, {"--scene", "GamePlay", "--frames", "30"}, "farm");
    EXPECT_GT(farm.DistinctColours(), 200u) << "a lit, shaded scene";
    // The menu stands over a farm of its own, so the two share grass and sky; its panels still set it apart.
    EXPECT_GT(farm.DifferenceFrom(menu), 0.12);
}

TEST_F(XvfbGameplayTest, HoldingTheUpKeyDrivesTheTractor) {
    // Level 1 opens with the fly-by: a key skips it to the statement, whose Continue starts the drive.
    SkipFlyBy();
    const std::string start = "4 key K down\n5 key K up\n" + Click(content::HudButtons::kContinue, 10);
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
    XvfbServer x;
    ASSERT_TRUE(x.ok()) << x.error();
    SaveLevelOneForTheWindow();
    const ScreenshotImage parked = shots.Shoot(
        x, {"--scene", "GamePlay", "--frames", "320", "--input-script", shots.Script("park", start).string()},
        "parked");
    const ScreenshotImage driven = shots.Shoot(x,
                                               {"--scene", "GamePlay", "--frames", "320", "--input-script",
                                                shots.Script("drive", start + "20 key Up down\n").string()},
                                               "driven");
    // After the level's opening shot the follow camera trails the tractor; driven for five seconds, the
    // whole view has moved.
    EXPECT_GT(driven.DifferenceFrom(parked), 0.2);
}

} // namespace
} // namespace tf::test
