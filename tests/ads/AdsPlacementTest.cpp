/*
 * Opens ad placements on panels and checks which network's interstitial appears. Start chooses
 * which networks have an ad, delivers the remote priorities and builds the services; Open
 * activates a panel, which starts a connectivity check answered by the fixture's reply; Shown
 * names the network and closes its ad. Decisions depend on state at two levels: AdsIds_Qor holds
 * the counter and priorities for the run, while a placement's own count records how far its
 * game-end sequence got. Tests that need a clean run call Relaunch first.
 */
#include "AdsFixture.h"
#include "ads/AdMob_Qor.h"
#include "ads/AdsIds_Qor.h"
#include "ads/Lovin_Qor.h"
#include "ads/Native_AdsController.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/store/RemoteConfig.h"
#include "platform/store/SettingsStore.h"

namespace tf::test {
namespace {

using Location = Adscaller_Qor::AdLocation;

class AdsPlacement : public AdsFixture {
protected:
    // The ad services with the interstitials of the chosen networks loaded.
    void Start(Fill fill, const std::string& remote = "") {
        sdk().config.adMob.interstitial.fill = fill.adMob;
        sdk().config.video.interstitial.fill = fill.video;
        sdk().config.appLovin.interstitial.fill = fill.appLovin;
        // Delivered before the services start, so that the priorities are available when they are
        // read.
        if (!remote.empty()) RemoteConfig::Of(*engine).Deliver(remote);
        StartServices();
        LetLoadsFinish();
    }
    // A panel carrying a placement, hidden until Open.
    Adscaller_Qor* Placement(Location location) {
        SceneObject* panel = engine->CreateObject("Panel");
        // Hidden before the placement is added, so that creating it does not already count as an
        // opening.
        panel->SetActive(false);
        return content::AddAdPlacement(panel, location);
    }
    void Open(Adscaller_Qor* placement) {
        // Switching off first makes a panel that is already open count as newly opened, which lets
        // a test open the same placement repeatedly.
        placement->gameObject()->SetActive(false);
        placement->gameObject()->SetActive(true);
        Step();
    }
    // Who shows an ad now; the overlay is closed again for the next placement.
    std::string Shown() {
        // This changes state: it closes the ad it reports, so a second call in a row answers
        // "nothing". The name is read before the closing steps for the same reason.
        if (!overlay().showing()) return "nothing";
        const std::string network = overlay().network();
        overlay().Skip();
        StepSeconds(sdk().config.interstitialCloseAfter + 0.1f);
        overlay().Close();
        Step();
        return network;
    }
    // Tests compare this with a value taken before the opening, so loads made at start-up do not
    // matter.
    int Preloads() { return AppLovin::Of(*engine).interstitialLoadCount(); }
};

TEST_F(AdsPlacement, TheFirstMainMenuPlacementOfARunShowsNothing) {
    Start({true, true, true});
    Adscaller_Qor* menu = Placement(Location::MainMenu);
    Open(menu);
    EXPECT_EQ(Shown(), "nothing");
    // The first opening only moves the counter from 0 to 1. The second finds it above 0 and shows
    // an ad, leaving it at 1.
    EXPECT_EQ(AdsIds_Qor::adsCount, 1);
    Open(menu);
    EXPECT_EQ(Shown(), "AdMob");
    EXPECT_EQ(AdsIds_Qor::adsCount, 1) << "main-menu ads are not counted";
}

TEST_F(AdsPlacement, ASelectionPlacementCountsAndShowsAdMobOnly) {
    Start({false, true, true});
    Open(Placement(Location::Selection));
    EXPECT_EQ(Shown(), "nothing") << "no AdMob interstitial, and nothing else is tried";
    EXPECT_EQ(AdsIds_Qor::adsCount, 1);
    // AdMob is still empty, so "nothing" alone would prove little here. The unchanged counter is
    // what shows that this was not treated as the run's first visit.
    Open(Placement(Location::MainMenu));
    EXPECT_EQ(Shown(), "nothing");
    EXPECT_EQ(AdsIds_Qor::adsCount, 1) << "the first main-menu visit after a counted one is not the run's first";
}

TEST_F(AdsPlacement, GameEndFollowsTheRemotePriorities) {
    Start({true, false, false}, R"({"AdPriority0": 3, "AdPriority1": 2, "AdPriority2": 0, "AdPriority3": 1})");
    Adscaller_Qor* end = Placement(Location::GameEnd);
    const int preloads = Preloads();
    Open(end);
    EXPECT_EQ(Preloads(), preloads + 1) << "AppLovin, first, is asked to preload";
    EXPECT_EQ(Shown(), "AdMob");
    // Back at 0 although an earlier slot had already been tried without success: a shown ad resets
    // the sequence.
    EXPECT_EQ(end->count, 0);
    EXPECT_EQ(AdsIds_Qor::adsCount, 1);
    EXPECT_EQ(engine->store().GetInt("AdsShow", 0), 1);
}

TEST_F(AdsPlacement, AnUnknownNetworkCodeEndsTheSequenceAtItsSlot) {
    // Only slot 0 holds an unknown code and every network has an ad ready, so showing nothing
    // means the sequence stopped there and did not move on to the next slot.
    Start({true, true, true}, R"({"AdPriority0": 7})");
    Adscaller_Qor* end = Placement(Location::GameEnd);
    const auto interstitial = AdMob_Qor::interstitial;
    const int preloads = Preloads();
    Open(end);
    EXPECT_EQ(Shown(), "nothing");
    EXPECT_EQ(end->count, 0);
    // Showing an interstitial, or checking one that is not loaded, replaces this handle, so an
    // unchanged handle means AdMob was not touched.
    EXPECT_EQ(AdMob_Qor::interstitial, interstitial) << "no later slot was tried";
    EXPECT_EQ(Preloads(), preloads);
}

TEST_F(AdsPlacement, AGameEndWithNothingReadyTriesEachSlotOnceAndThenNothingMore) {
    Start({false, false, false});
    Adscaller_Qor* end = Placement(Location::GameEnd);
    const int preloads = Preloads();
    Open(end);
    EXPECT_EQ(Shown(), "nothing");
    // One step for each slot that had nothing, 0 to 4. Without a shown ad the count is not reset,
    // and that blocks the next opening of this panel.
    EXPECT_EQ(end->count, 4);
    EXPECT_EQ(Preloads(), preloads + 1);
    EXPECT_EQ(engine->store().GetInt("AdsShow", 0), 1) << "written whether or not an ad was shown";

    // Gives AdMob an ad before the panel opens again, so that the empty result below can only come
    // from the count and not from a lack of fill.
    sdk().config.adMob.interstitial.fill = true;
    AdMob_Qor::RequestInterstitial();
    LetLoadsFinish();
    const auto interstitial = AdMob_Qor::interstitial;
    Open(end);
    EXPECT_EQ(Shown(), "nothing") << "count stays at 4: the same panel tries nothing";
    EXPECT_EQ(AdMob_Qor::interstitial, interstitial);
    // The counter rises with each game-end opening, even one that tries no network: 1 became 2.
    EXPECT_EQ(AdsIds_Qor::adsCount, 2);

    reply = 500; // a slow answer goes to the AdMob interstitial directly
    Open(end);
    EXPECT_EQ(Shown(), "AdMob");
    // The direct route resets the count too, so the panel is no longer stuck at 4.
    EXPECT_EQ(end->count, 0);
}

// Code 3 puts AppLovin in each of these slots, yet the video network still comes first when it has
// an ad, then AppLovin, then AdMob.
TEST_F(AdsPlacement, ThePauseOrderIgnoresThePriorities) {
    const struct {
        Fill fill;
        const char* shown;
    } cases[] = {
        {{true, true, true}, "Video network"},
        {{true, false, true}, "AppLovin"},
        {{true, false, false}, "AdMob"},
        {{false, false, false}, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new engine and fresh statics for each case, so loaded ads, priorities and the counter
        // of the previous case cannot affect this one. The check that adsCount stays 0 relies on
        // it.
        Relaunch();
        Start(c.fill, R"({"AdPriority0": 3, "AdPriority1": 3, "AdPriority2": 3, "AdPriority3": 3})");
        const int preloads = Preloads();
        Open(Placement(Location::Pause));
        EXPECT_EQ(Shown(), c.shown);
        // The preload is expected only when both networks ahead of AdMob were empty. It is made
        // even if AdMob then shows an ad.
        if (!c.fill.video && !c.fill.appLovin) {
            EXPECT_EQ(Preloads(), preloads + 1) << "AppLovin is asked for one";
        }
        EXPECT_EQ(AdsIds_Qor::adsCount, 0);
    }
}

TEST_F(AdsPlacement, AFailedCheckAtThePauseTriesAdMob) {
    Start({true, true, true});
    // An answer of 120 ms fails the check, while the fixture's usual 10 ms passes. AdMob is then
    // used although the video network, normally first at a pause, has an ad.
    reply = 120;
    Open(Placement(Location::Pause));
    EXPECT_EQ(Shown(), "AdMob");
}

TEST_F(AdsPlacement, WithoutReachabilityThereIsNoCheckNoAdAndNoRemotePriority) {
    // Must come before Start, because the priorities are settled while the services start. The
    // remote values are delivered, but the defaults 0 to 4 stay.
    SetReachable(false);
    Start({true, true, true},
          R"({"AdPriority0": 3, "AdPriority1": 2, "AdPriority2": 0, "AdPriority3": 1, "CB_promotion": true})");
    EXPECT_EQ(AdsIds_Qor::AdPriority0, 0);
    EXPECT_EQ(AdsIds_Qor::AdPriority1, 1);
    EXPECT_EQ(AdsIds_Qor::AdPriority2, 2);
    EXPECT_EQ(AdsIds_Qor::AdPriority3, 3);
    EXPECT_EQ(AdsIds_Qor::AdPriority4, 4);
    EXPECT_FALSE(AdsIds_Qor::CB_Promotion);
    for (Location l : {Location::MainMenu, Location::Selection, Location::Pause, Location::GameEnd}) {
        Adscaller_Qor* p = Placement(l);
        Open(p);
        // Opened twice because the first main-menu opening shows nothing even with a network; the
        // second one makes the result meaningful.
        Open(p);
        EXPECT_EQ(Shown(), "nothing");
    }
    EXPECT_TRUE(probed.empty());
    EXPECT_EQ(engine->store().GetInt("AdsShow", 0), 0);
}

TEST_F(AdsPlacement, WithReachabilityThePrioritiesComeFromTheRemoteConfiguration) {
    Start({true, true, true}, R"({"AdPriority0": 3, "AdPriority1": 2, "AdPriority2": 0, "AdPriority3": 1,
                                  "AdPriority4": 9, "CB_promotion": true})");
    EXPECT_EQ(AdsIds_Qor::AdPriority0, 3);
    EXPECT_EQ(AdsIds_Qor::AdPriority1, 2);
    EXPECT_EQ(AdsIds_Qor::AdPriority2, 0);
    EXPECT_EQ(AdsIds_Qor::AdPriority3, 1);
    // 9 is taken over as it stands; loading does not limit a priority to known network codes.
    EXPECT_EQ(AdsIds_Qor::AdPriority4, 9);
    EXPECT_TRUE(AdsIds_Qor::CB_Promotion);
}

TEST_F(AdsPlacement, TwoPlacementsInOneFrameGetOneAnswer) {
    Start({true, true, true});
    // An empty reply keeps the probe unanswered while both panels are activated. The probe holds a
    // reference to reply, so assigning 10 afterwards answers the check that is already waiting.
    reply.reset();
    Adscaller_Qor* first = Placement(Location::Selection);
    Adscaller_Qor* second = Placement(Location::Selection);
    first->gameObject()->SetActive(true);
    second->gameObject()->SetActive(true);
    reply = 10;
    Step();
    EXPECT_EQ(probed.size(), 1u);
    EXPECT_EQ(AdsIds_Qor::adsCount, 1) << "only the first placement ran";
    EXPECT_EQ(Shown(), "AdMob");
}

TEST_F(AdsPlacement, FailuresInsideTheNetworksAreLoggedNotShown) {
    Start({true, true, true});
    // Set after the ads have loaded, so the error arises when the placement uses AdMob and not at
    // start-up.
    sdk().config.adMob.error = "AdMob SDK unavailable";
    Adscaller_Qor* end = Placement(Location::GameEnd);
    Open(end);
    EXPECT_TRUE(Log::Contains("AdMob SDK unavailable"));
    EXPECT_EQ(Shown(), "nothing") << "the sequence stops at the failure";
    EXPECT_EQ(end->count, 0);
    // The flag is written even though the show failed.
    EXPECT_EQ(engine->store().GetInt("AdsShow", 0), 1);

    Adscaller_Qor* menu = Placement(Location::MainMenu);
    Open(menu);
    Open(menu);
    EXPECT_TRUE(Log::Contains("Exception: AdMob SDK unavailable"));
}

TEST_F(AdsPlacement, TheIdentifiersReachEveryAdapterBeforeItStarts) {
    // Each identifier has a different text, so two swapped fields would be noticed.
    content::AdsConfig config;
    config.adAppId = "app-id";
    config.adMobBanner = "banner-unit";
    config.adMobInterstitial = "interstitial-unit";
    config.adMobRewarded = "rewarded-unit";
    config.adMobNative = "native-unit";
    config.applovinSdkKey = "lovin-key";
    config.videoNetworkId = "video-game";
    config.bannerPosition = BannerPosition::Top;
    config.bannerSize = BannerSize::Leaderboard;
    // Loads are not awaited: the identifiers must already be in place after the first frame.
    StartServices(config);
    EXPECT_EQ(MobileAds::Of(*engine).appId(), "app-id");
    EXPECT_EQ(AdMob_Qor::interstitial->adUnitId(), "interstitial-unit");
    EXPECT_EQ(AdMob_Qor::rewardedAd->adUnitId(), "rewarded-unit");
    EXPECT_EQ(AdMob_Qor::bannerView->adUnitId(), "banner-unit");
    EXPECT_EQ(AdMob_Qor::bannerView->position(), AdPosition::Top);
    EXPECT_EQ(AdMob_Qor::bannerView->adSize(), AdSize::Leaderboard);
    EXPECT_EQ(Native_AdsController::nativeAdsID, "native-unit");
    EXPECT_EQ(AppLovin::Of(*engine).sdkKey(), "lovin-key");
    EXPECT_EQ(VideoAds::Of(*engine).gameId(), "video-game");
    EXPECT_FALSE(VideoAds::Of(*engine).testMode());
    EXPECT_EQ(probed, std::vector<std::string>{}) << "nothing checked before a placement asks";
}

} // namespace
} // namespace tf::test
