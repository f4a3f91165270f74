/*
 * Checks which network plays a rewarded video and which path pays for it. Start sets each
 * network's fill, lets the videos load and selects the reward kind; a test then asks for a video
 * through the controller, the screen hook or a panel. Playing names the network on screen, and
 * Finish or SkipVideo ends the video with the overlay's own buttons. The entry points differ in
 * the networks they try and in whether they pay or show toasts, so coins, toasts and log lines are
 * compared for each.
 */
#include "AdsFixture.h"
#include "ads/AdMob_Qor.h"
#include "ads/Native_AdsController.h"
#include "ads/RewardedAdsController.h"
#include "ads/Test_AdsCaller.h"
#include "ads/VideoRewardPanel.h"
#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "frontend/ScreenAdHooks.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Toast.h"

namespace tf::test {
namespace {

class AdsRewarded : public AdsFixture {
protected:
    // The ad services with the rewarded videos of the chosen networks loaded, reward kind 2.
    void Start(Fill fill) {
        sdk().config.adMob.rewarded.fill = fill.adMob;
        sdk().config.video.rewarded.fill = fill.video;
        sdk().config.appLovin.rewarded.fill = fill.appLovin;
        StartServices();
        LetLoadsFinish();
        // Selects the reward before a video is shown; tests of paying entry points expect 1000
        // coins for it.
        Data_Qor::AdType = 2;
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& t : ui::Toast::Of(*engine).shown()) out.push_back(t.text);
        return out;
    }
    // Who plays the video on screen now.
    std::string Playing() { return overlay().showing() ? overlay().network() : "nobody"; }
    void Finish() {
        WatchVideo();
        ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
        // The result is handled in the frames after the close, so coins and toasts are checked
        // only after these steps.
        Step(2);
    }
    void SkipVideo() {
        // Well before the end of the video, so closing it this way counts as skipped.
        StepSeconds(1.f);
        ASSERT_TRUE(ui::PressButton(*engine, "HouseAdSkip"));
        Step(2);
    }
    RewardedAdsController& controller() { return *RewardedAdsController::Instance.get(); }
};

TEST_F(AdsRewarded, TheControllerTriesAdMobThenTheVideoNetworkThenAppLovin) {
    const struct {
        Fill fill;
        const char* network;
    } cases[] = {
        {{true, true, true}, "AdMob"},
        {{false, true, true}, "Video network"},
        {{false, false, true}, "AppLovin"},
        {{false, false, false}, "nobody"},
    };
    // Each case removes the network that won the one before, so the winner moves down the order
    // one place at a time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        Relaunch();
        Start(c.fill);
        ScreenAdHooks::ShowRewardedVideo(); // the store's way in
        EXPECT_EQ(Playing(), c.network);
        // The toast belongs only to the case where no network has a video; when one plays, nothing
        // is announced yet.
        const std::vector<std::string> toasts = overlay().showing()
                                                    ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"Video ad not available at this time"};
        EXPECT_EQ(Toasts(), toasts);
    }
}

TEST_F(AdsRewarded, AnAdMobVideoIsPaidByTheAdapterNotByTheVideoNetworksResult) {
    Start({true, true, false});
    controller().ShowRewardedAd();
    Finish();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    // This line belongs to the video network's result handler. Its absence, with 1000 coins and
    // not 2000, shows that the reward was paid once and by the adapter.
    EXPECT_FALSE(Log::Contains("The ad was successfully shown."));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Reward hase added"});
}

TEST_F(AdsRewarded, TheVideoNetworksResultPaysAFinishedVideoAndExplainsTheRest) {
    Start({false, true, false});
    controller().ShowRewardedAd();
    Finish();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_TRUE(Log::Contains("The ad was successfully shown."));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Reward hase added"});

    // The finished video has been used up, so the next one needs time to load before it can be
    // shown.
    LetLoadsFinish();
    controller().ShowRewardedAd();
    SkipVideo();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000) << "a skipped video pays nothing";
    EXPECT_TRUE(Log::Contains("The ad was skipped before reaching the end."));
    // Only the newest toast is compared, because the one from the paid video may still be on
    // screen.
    EXPECT_EQ(Toasts().back(), "try again to get reward");

    // The failed result is passed straight to the handler, since the overlay's buttons only finish
    // or skip a video.
    RewardedAdsController::HandleShowResult(VideoAdResult::Failed);
    EXPECT_EQ(Toasts().back(), "The ad failed to load");
    EXPECT_TRUE(Log::Contains("The ad failed to be shown."));
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
}

TEST_F(AdsRewarded, ShowRewardedAsksAdMobOnly) {
    // The other two networks have videos ready, so any fallback to them would show up as a name in
    // Playing.
    Start({false, true, true});
    controller().ShowRewarded();
    EXPECT_EQ(Playing(), "nobody");
    EXPECT_TRUE(Log::Contains("Rewarded ad is not ready yet"));
}

TEST_F(AdsRewarded, APanelsButtonRecordsItsKindAndSkipsAdMobQuietly) {
    Start({true, true, true});
    auto* panel = engine->CreateObject("Panel")->AddComponent<VideoRewardPanel>();
    // AdMob has a video as well, so the video network playing proves that the panel leaves AdMob
    // out.
    panel->RewardedAd(3);
    EXPECT_EQ(Data_Qor::AdType, 3);
    EXPECT_EQ(Playing(), "Video network");
    sdk().config.video.rewarded.fill = false; // the reload after this video finds nothing
    Finish();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_TRUE(Toasts().empty()) << "the panel shows no toasts";
    LetLoadsFinish();
    // The video network has nothing left after its empty reload, so the panel falls through to
    // AppLovin.
    panel->RewardedAd(2);
    EXPECT_EQ(Playing(), "AppLovin");
    SkipVideo();

    sdk().config.appLovin.rewarded.fill = false;
    // Requests another load with fill switched off, so that AppLovin has no video either when the
    // panel is used again.
    AppLovin::LoadRewardedInterstitial();
    LetLoadsFinish();
    panel->RewardedAd(4);
    EXPECT_EQ(Playing(), "nobody");
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Data_Qor::AdType, 4);
}

TEST_F(AdsRewarded, TheTestPanelCallsEachNetworkAndPaysNothing) {
    Start({true, true, true});
    auto* calls = engine->CreateObject("Calls")->AddComponent<Test_AdsCaller>();
    // Read before the call, so that the preload made along with the show can be counted.
    const int preloads = AppLovin::Of(*engine).interstitialLoadCount();
    calls->ShowApplovineInterstitail();
    EXPECT_EQ(Playing(), "AppLovin");
    EXPECT_EQ(AppLovin::Of(*engine).interstitialLoadCount(), preloads + 1) << "another preload in every case";
    StepSeconds(sdk().config.interstitialCloseAfter + 0.1f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));

    calls->ShowVideoNetworkRewardedAd();
    EXPECT_EQ(Playing(), "Video network");
    Finish();
    EXPECT_TRUE(Log::Contains("The ad was successfully shown."));

    const int rewardedLoads = AppLovin::Of(*engine).rewardedLoadCount();
    calls->ShowApplovinRewarded();
    EXPECT_EQ(Playing(), "AppLovin");
    // Showing a rewarded video also starts loading another, so the count rises by one here.
    EXPECT_EQ(AppLovin::Of(*engine).rewardedLoadCount(), rewardedLoads + 1);
    SkipVideo();
    // Still 0 although the video network's video ran to its end with a reward kind selected: this
    // panel's calls use a path that logs the result without paying.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);

    calls->BannerRequest();
    EXPECT_NE(AdMob_Qor::bannerView, nullptr);
    calls->NativeAdsCall(); // no native panel wired: nothing happens
}

TEST_F(AdsRewarded, AFailingNetworkIsLoggedAndNothingElseHappens) {
    Start({true, true, true});
    // Set after loading, so AdMob fails when it is asked to show. The controller stops there and
    // does not go on to the video network or AppLovin, although both are loaded.
    sdk().config.adMob.error = "AdMob SDK unavailable";
    controller().ShowRewardedAd();
    EXPECT_TRUE(Log::Contains("AdMob SDK unavailable"));
    EXPECT_EQ(Playing(), "nobody");
}

} // namespace
} // namespace tf::test
