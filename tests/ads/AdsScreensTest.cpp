/*
 * Drives gameplay scenes with the ad services started and checks how the banner follows the HUD:
 * asked for when the level starts, up once loads finish, destroyed on the way out. The first test
 * takes five exits in turn and compares banner objects, so a reused banner would be noticed. The
 * second presses the double-coins button after StartAds(false) and checks that the ad type is
 * recorded while the coins, overlay and toasts stay as they were.
 */
#include "AdsMissionFixture.h"
#include "core/Data_Qor.h"
#include "platform/ui/Toast.h"

#include <functional>

namespace tf::test {
namespace {

class AdsScreens : public AdsMissionFixture {
protected:
    // Both sides have to agree: the static view exists and reports itself visible, and the scene
    // holds the banner's object.
    bool BannerUp() {
        return AdMob_Qor::bannerView && AdMob_Qor::bannerView->visible() && engine->Find("HouseAdBanner");
    }
};

TEST_F(AdsScreens, TheHudShowsAFreshBannerAndEveryWayOutRemovesIt) {
    StartAds();
    const struct {
        const char* exit;
        std::function<void(GameplayScene&)> leave;
        int sceneAfter;
    } exits[] = {
        {"pause menu home", [](GameplayScene& s) { s.hud->RedirectToHome(); }, kMenuScene},
        {"fail home", [](GameplayScene& s) { s.hud->RedirectHome(); }, kMenuScene},
        {"fail retry", [](GameplayScene& s) { s.hud->ReplayButtonEvent(); }, kGameplayScene},
        {"complete next", [](GameplayScene& s) { s.complete->NextButtonEvent(); }, kMenuScene},
        {"complete replay", [](GameplayScene& s) { s.complete->ReplayButtonEvent(); }, kGameplayScene},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.exit);
        StartGameplay(3);
        // Held across the exit, so the old banner can still be asked whether it was destroyed when
        // the static pointer is empty or names its successor.
        const auto banner = AdMob_Qor::bannerView;
        ASSERT_NE(banner, nullptr) << "asked for on the HUD's first frame";
        LetLoadsFinish();
        EXPECT_TRUE(BannerUp());
        e.leave(g);
        Step();
        EXPECT_EQ(engine->activeSceneIndex(), e.sceneAfter);
        EXPECT_TRUE(banner->destroyed());
        if (e.sceneAfter == kMenuScene) {
            EXPECT_FALSE(AdMob_Qor::bannerView) << "no banner on the menu";
            EXPECT_EQ(engine->Find("HouseAdBanner"), nullptr);
        } else {
            ASSERT_NE(AdMob_Qor::bannerView, nullptr) << "the replay's HUD asks for a fresh one";
            EXPECT_NE(AdMob_Qor::bannerView, banner);
        }
        // The replay exits leave a fresh banner behind; it goes before the next exit starts a
        // level of its own.
        AdMob_Qor::DestroyBanner();
        Step();
    }
}

TEST_F(AdsScreens, DoubleCoinsWithoutAVideoChangesNothingAndSaysNothing) {
    StartAds(false);
    CompleteLevel(1);
    // Read after the level is completed, so whatever that paid belongs to the baseline.
    const int coins = PrefsManager::GetCoinsValue();
    ASSERT_TRUE(ui::PressButton(*engine, "DoubleCoinsButton"));
    Step(3);
    EXPECT_EQ(Data_Qor::AdType, content::kDoubleCoinsVideoKind);
    EXPECT_FALSE(overlay().showing());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coins);
    EXPECT_TRUE(ui::Toast::Of(*engine).shown().empty());
}

} // namespace
} // namespace tf::test
