/*
 * Plays rewarded-video journeys from button to balance: a store offer reached from the splash
 * scene, and the double-coins button on the level complete panel. Both go through WatchToTheEnd,
 * then step further frames so that the payment arrives before coins and labels are compared.
 */
#include "AdsMissionFixture.h"
#include "ads/AdMob_Qor.h"
#include "content/Economy.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"

namespace tf::test {
namespace {

// Watches the video on screen to its end and closes it.
void WatchToTheEnd(Engine& engine, const std::function<void(float)>& stepSeconds) {
    // A failed ASSERT leaves only this helper, not the calling test, so the caller's later checks
    // still run and may fail as well.
    ASSERT_TRUE(AdSdk::Of(engine).overlay().showing());
    stepSeconds(AdSdk::Of(engine).config.videoSeconds + 0.1f);
    ASSERT_TRUE(ui::PressButton(engine, "HouseAdClose"));
}

class AdsFlowStore : public MenuSceneFixture {
protected:
    void Watch() {
        WatchToTheEnd(*engine, [this](float s) { StepSeconds(s); });
        StepSeconds(1.1f); // paid at the next frames; the next video loads meanwhile
    }
};

TEST_F(AdsFlowStore, AStoreOfferPaysAfterItsThirdCompletedVideo) {
    engine->LoadScene(kSplashScene);
    // Bounded at 400 frames, so a splash that never reaches the menu fails the assertion below and
    // does not hang the test.
    for (int i = 0; i < 400 && engine->activeSceneIndex() != kMenuSceneIndex; ++i) Step();
    ASSERT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    Step();
    EXPECT_FALSE(AdMob_Qor::bannerView) << "the banner of the start-up is gone on the main menu";
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    ASSERT_TRUE(Press("StoreButton"));

    const content::StoreOffer offer = content::Economy::kOffers[0];
    // With an offer of 3 videos the label reads 1 / 3, then 2 / 3, then 0 / 3, because the last
    // video pays and starts the count again. The zero balance checked at the top of each pass
    // shows that the earlier videos paid nothing.
    for (int video = 1; video <= offer.videos; ++video) {
        SCOPED_TRACE(video);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
        ASSERT_TRUE(Press("Offer1Button"));
        Watch();
        const int shown = video == offer.videos ? 0 : video;
        EXPECT_EQ(TextOf("Offer1Progress"), std::to_string(shown) + " / " + std::to_string(offer.videos));
    }
    EXPECT_EQ(PrefsManager::GetCoinsValue(), offer.coins);
    EXPECT_EQ(TextOf("StoreCoins"), std::to_string(offer.coins));
}

class AdsFlowLevelComplete : public AdsMissionFixture {};

TEST_F(AdsFlowLevelComplete, TheDoubleCoinsButtonDoublesTheLevelsPayoutThroughACompletedVideo) {
    StartAds();
    CompleteLevel(2);
    // The balance holds exactly this payout before the button is pressed, so a completed video
    // that adds it once more gives 2 * payout.
    const int payout = RewardOf(2) + kExtraCoins;
    ASSERT_EQ(PrefsManager::GetCoinsValue(), payout);
    ASSERT_TRUE(ui::PressButton(*engine, "DoubleCoinsButton"));
    WatchToTheEnd(*engine, [this](float s) { StepSeconds(s); });
    Step(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2 * payout);
    EXPECT_EQ(g.allCoinText->text, std::to_string(2 * payout));
}

} // namespace
} // namespace tf::test
