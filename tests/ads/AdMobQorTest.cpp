/*
 * Runs the AdMob adapter inside a stepped engine against a simulated network. Identifiers, banner
 * position and size are statics, so a test writes them before StartAdapter creates the component
 * and steps a frame. Ad objects exist from that frame on but are not yet loaded; LetLoadsFinish
 * moves time forward until the loads have answered. Results are then read from the adapter's
 * static ad handles, the log, the coin balance and the toasts. Many tests keep a copy of a handle
 * and compare it later, because a new request puts a different object in the static.
 */
#include "AdsFixture.h"
#include "ads/AdMob_Qor.h"
#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "mission/HudAdHooks.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/render/Screen.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Toast.h"

namespace tf::test {
namespace {

class AdMobQor : public AdsFixture {
protected:
    // The adapter's object after its first frame.
    void StartAdapter() {
        // The identifiers must be in place before the component is added: by the end of the Step
        // below, the banner, interstitial and rewarded ad have been created with them.
        AdMob_Qor::appId = "app";
        AdMob_Qor::bannerID = "banner";
        AdMob_Qor::interstitialID = "interstitial";
        AdMob_Qor::rewardedAdID = "rewarded";
        AdMob_Qor::testDeviceId = "123456789012345";
        engine->CreateObject("AdMob_Qor")->AddComponent<AdMob_Qor>();
        Step();
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& t : ui::Toast::Of(*engine).shown()) out.push_back(t.text);
        return out;
    }
};

TEST_F(AdMobQor, StartUpInitialisesTheNetworkAndKeepsABannerAnInterstitialAndARewardedAdLoaded) {
    StartAdapter();
    const MobileAds& network = MobileAds::Of(*engine);
    EXPECT_EQ(network.appId(), "app");
    EXPECT_EQ(network.initializeCount(), 1);
    EXPECT_TRUE(network.pauseOnBackground());
    EXPECT_TRUE(engine->Find("AdMob_Qor")->keptAcrossLoads());
    // An ASSERT, because the lines that follow dereference these three handles.
    ASSERT_TRUE(AdMob_Qor::bannerView && AdMob_Qor::interstitial && AdMob_Qor::rewardedAd);
    EXPECT_EQ(AdMob_Qor::bannerView->adUnitId(), "banner");
    EXPECT_EQ(AdMob_Qor::interstitial->adUnitId(), "interstitial");
    EXPECT_EQ(AdMob_Qor::rewardedAd->adUnitId(), "rewarded");
    EXPECT_EQ(AdMob_Qor::CreateAdRequest().testDevices(), std::vector<std::string>{"123456789012345"});

    // Until here the ads were only requested. Visibility and IsLoaded are checked once the
    // simulated loads have had time to answer.
    LetLoadsFinish();
    EXPECT_TRUE(AdMob_Qor::bannerView->visible());
    EXPECT_TRUE(AdMob_Qor::interstitial->IsLoaded());
    EXPECT_TRUE(AdMob_Qor::rewardedAd->IsLoaded());
    EXPECT_TRUE(Log::Contains("HandleAdLoaded event received."));
    EXPECT_TRUE(Log::Contains("HandleInterstitialLoaded event received."));
}

TEST_F(AdMobQor, PositionsMapByNameNotByValue) {
    const struct {
        BannerPosition own;
        AdPosition network;
    } cases[] = {
        {BannerPosition::Bottom, AdPosition::Bottom},         {BannerPosition::Top, AdPosition::Top},
        {BannerPosition::TopLeft, AdPosition::TopLeft},       {BannerPosition::TopRight, AdPosition::TopRight},
        {BannerPosition::BottomLeft, AdPosition::BottomLeft}, {BannerPosition::BottomRight, AdPosition::BottomRight},
        {BannerPosition::Center, AdPosition::Center},
    };
    // The table pairs the two enums by enumerator name, so a plain cast of the number would fail
    // wherever they are numbered differently.
    for (const auto& c : cases) EXPECT_EQ(AdMob_Qor::ToAdPosition(c.own), c.network);
    AdMob_Qor::bannerPosition = BannerPosition::TopLeft;
    StartAdapter();
    EXPECT_EQ(AdMob_Qor::bannerView->position(), AdPosition::TopLeft);
}

TEST_F(AdMobQor, SizesMapOntoTheNetworksAndAdaptiveTruncatesTheScaledWidth) {
    const struct {
        BannerSize own;
        AdSize network;
    } fixed[] = {
        {BannerSize::Banner, AdSize::Banner},
        {BannerSize::SmartBanner, AdSize::SmartBanner},
        {BannerSize::MediumRectangle, AdSize::MediumRectangle},
        {BannerSize::IABBanner, AdSize::IABBanner},
        {BannerSize::Leaderboard, AdSize::Leaderboard},
    };
    // StartAdapter runs again on the same engine in each pass, so adSize is read straight after
    // the start that set it.
    for (const auto& c : fixed) {
        AdMob_Qor::bannerSize = c.own;
        StartAdapter();
        EXPECT_EQ(AdMob_Qor::adSize, c.network);
    }

    // The expected width is the safe area's pixels divided by the device scale, with the fraction
    // dropped: 1080 / 2.75 = 392.7 gives 392. A safe area of 0 or none falls back to the window,
    // so 1280 / 2 = 640 and 1280 / 1 = 1280.
    const struct {
        std::optional<int> safeArea;
        float scale;
        int width;
    } adaptive[] = {
        {1080, 2.75f, 392}, // 392.7 truncated
        {0, 2.f, 640},      // no safe area: the window's 1280 pixels
        {std::nullopt, 1.f, 1280},
    };
    for (const auto& c : adaptive) {
        // Cleared so that the "requesting width" line found below was written in this pass and not
        // an earlier one.
        Log::Clear();
        sdk().config.safeAreaWidth = c.safeArea;
        sdk().config.deviceScale = c.scale;
        AdMob_Qor::bannerSize = BannerSize::Adaptive;
        StartAdapter();
        EXPECT_TRUE(Log::Contains("requesting width: " + std::to_string(c.width)));
        EXPECT_EQ(AdMob_Qor::adSize.Width(), c.width);
        EXPECT_EQ(AdMob_Qor::adSize.type(), AdSize::Type::AnchoredAdaptive);
    }
}

TEST_F(AdMobQor, FailedLoadsAreOnlyLogged) {
    sdk().config.adMob.banner = {false, 0.5f, "No fill"};
    sdk().config.adMob.interstitial = {false, 0.5f, "Network error"};
    StartAdapter();
    LetLoadsFinish();
    EXPECT_TRUE(Log::Contains("HandleFailedToReceiveAd event received with message: No fill"));
    EXPECT_TRUE(Log::Contains("HandleInterstitialFailedToLoad event received with message: Network error"));
    // The loads have finished by now, so a scheduled retry would still count as pending work. Zero
    // means a failed ad stays empty until something requests it again.
    EXPECT_EQ(sdk().pendingWork(), 0u) << "no retry timer";
}

TEST_F(AdMobQor, AReadinessCheckDuringALoadAnswersFalseAndStartsTheLoadAgain) {
    StartAdapter();
    StepSeconds(0.6f);
    // Keeps the first ad within reach, since the readiness check replaces the static handle.
    const auto loading = AdMob_Qor::interstitial;
    EXPECT_FALSE(AdMob_Qor::IsInterstitialReady());
    EXPECT_TRUE(loading->destroyed());
    ASSERT_NE(AdMob_Qor::interstitial, loading);
    // About 1.2 seconds have now passed since start-up, but only 0.6 since the replacement was
    // requested. Polling readiness during a load therefore delays the ad, because progress is not
    // carried over.
    StepSeconds(0.6f);
    EXPECT_FALSE(AdMob_Qor::interstitial->IsLoaded()) << "the new load started over";
    LetLoadsFinish();
    EXPECT_TRUE(AdMob_Qor::IsInterstitialReady());
}

TEST_F(AdMobQor, ShowingAnInterstitialAsksForTheNextAndClosingItAsksOnceMore) {
    StartAdapter();
    LetLoadsFinish();
    const auto shown = AdMob_Qor::interstitial;
    AdMob_Qor::ShowInterstitial();
    EXPECT_TRUE(overlay().showing());
    // The static no longer refers to the ad on screen: showing has already requested a successor.
    // Closing later destroys that successor and requests a third, so code that holds on to the
    // static across a show or a close holds a stale ad.
    const auto next = AdMob_Qor::interstitial;
    EXPECT_NE(next, shown);
    Step();
    EXPECT_TRUE(Log::Contains("HandleInterstitialOpened event received"));
    // Waits just past the configured closing delay before the close button is pressed.
    StepSeconds(sdk().config.interstitialCloseAfter + 0.1f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    EXPECT_TRUE(Log::Contains("HandleInterstitialClosed event received"));
    EXPECT_NE(AdMob_Qor::interstitial, next);
    EXPECT_TRUE(next->destroyed());
}

TEST_F(AdMobQor, ARewardedVideoWatchedToTheEndPaysOnceWithAToastAndClosingLoadsTheNext) {
    StartAdapter();
    LetLoadsFinish();
    // The reward kind has to be set before the video ends, since the payout follows from it; kind
    // 2 gives the 1000 coins checked below.
    Data_Qor::AdType = 2;
    AdMob_Qor::ShowRewardedAdmob();
    WatchVideo();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_EQ(Log::Count("Reward Received"), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Reward hase added"});
    // Read after the reward but before the close, so the inequality below shows that closing is
    // what replaces the ad.
    const auto watched = AdMob_Qor::rewardedAd;
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    EXPECT_NE(AdMob_Qor::rewardedAd, watched);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000) << "closing pays nothing more";
    LetLoadsFinish();
    EXPECT_TRUE(AdMob_Qor::rewardedAd->IsLoaded());
}

TEST_F(AdMobQor, ARewardedShowWithoutAnAdLogsAndLoadsOne) {
    // With no fill the load ends without an ad, yet the handle still refers to an object. The show
    // finds it unloaded, logs, and swaps in a fresh request without opening the overlay.
    sdk().config.adMob.rewarded.fill = false;
    StartAdapter();
    LetLoadsFinish();
    const auto empty = AdMob_Qor::rewardedAd;
    AdMob_Qor::ShowRewardedAdmob();
    EXPECT_TRUE(Log::Contains("Rewarded ad is not ready yet"));
    EXPECT_NE(AdMob_Qor::rewardedAd, empty);
    EXPECT_FALSE(overlay().showing());
}

TEST_F(AdMobQor, TheBannerIsDestroyedAtMostOnceAndTheHudsHooksReachIt) {
    StartAdapter();
    LetLoadsFinish();
    const auto first = AdMob_Qor::bannerView;
    HudAdHooks::DestroyBanner();
    // The first call cleared the static handle, so the second one meets a null banner and must do
    // nothing.
    HudAdHooks::DestroyBanner();
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(AdMob_Qor::bannerView, nullptr);
    AdMob_Qor::HideBanner(); // nothing to hide
    // A request after a destroy builds a new banner object; the destroyed one is not revived.
    HudAdHooks::RequestBanner();
    ASSERT_NE(AdMob_Qor::bannerView, nullptr);
    EXPECT_NE(AdMob_Qor::bannerView, first);
    LetLoadsFinish();
    EXPECT_TRUE(AdMob_Qor::bannerView->visible());
    AdMob_Qor::HideBanner();
    EXPECT_FALSE(AdMob_Qor::bannerView->visible());
}

TEST_F(AdMobQor, AMissingSdkIsLoggedAndTheHudStillRuns) {
    sdk().config.adMob.error = "AdMob SDK unavailable";
    StartAdapter();
    EXPECT_TRUE(Log::Contains("AdMob SDK unavailable"));
    HudAdHooks::RequestBanner();
    HudAdHooks::DestroyBanner();
    // Three matches one line for the start-up and one for each hook call. The error is logged at
    // the call and does not reach the HUD.
    EXPECT_EQ(Log::Count("AdMob SDK unavailable"), 3);
}

} // namespace
} // namespace tf::test
