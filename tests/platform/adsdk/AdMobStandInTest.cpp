#include "AdSdkFixture.h"
#include "platform/adsdk/AdLoader.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/UnifiedNativeAd.h"
#include "platform/ui/PressButton.h"

#include <string>
#include <vector>

namespace tf::test {
namespace {

class AdMobStandIn : public AdSdkFixture {
protected:
    // Every event of an interstitial, in order.
    std::shared_ptr<InterstitialAd> Interstitial(std::vector<std::string>& events, std::string unit = "unit") {
        // The listeners hold `events` by reference, so the caller's vector has to outlive every
        // event the ad can still raise, including those after the test drops its own pointer.
        auto ad = InterstitialAd::Create(std::move(unit));
        ad->OnAdLoaded.AddListener([&] { events.push_back("loaded"); });
        ad->OnAdFailedToLoad.AddListener(
            [&](const AdFailedToLoadEventArgs& e) { events.push_back("failed:" + e.Message); });
        ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
        ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
        ad->OnAdLeavingApplication.AddListener([&] { events.push_back("left"); });
        return ad;
    }
};

TEST_F(AdMobStandIn, ALoadFillsAfterItsDelayAndTellsAtTheNextFrame) {
    std::vector<std::string> events;
    auto ad = Interstitial(events);
    ad->LoadAd(AdRequest::Builder().Build());
    // One step short of the one-second delay: 0.98 s is still pending, and the next step completes
    // it. IsLoaded turns true one frame before OnAdLoaded is raised, so code that polls sees the
    // ad earlier than code that listens.
    StepSeconds(0.98f);
    EXPECT_FALSE(ad->IsLoaded());
    Step();
    EXPECT_TRUE(ad->IsLoaded()) << "ready once the second has passed";
    EXPECT_TRUE(events.empty()) << "the event waits for the next frame";
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(AdMobStandIn, NoFillAndUnitsWithoutAnIdentifierFailWithAReason) {
    sdk().config.adMob.interstitial.fill = false;
    std::vector<std::string> events;
    auto ad = Interstitial(events);
    ad->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"failed:No fill"});

    // Filling again, so the second failure can come only from the unit id and not from the fill
    // setting.
    sdk().config.adMob.interstitial.fill = true;
    std::vector<std::string> unnamed;
    auto nameless = Interstitial(unnamed, "");
    nameless->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    EXPECT_EQ(unnamed, std::vector<std::string>{"failed:Invalid ad unit id"});
}

TEST_F(AdMobStandIn, ARepeatedLoadReplacesThePendingOneAndDestroyDropsIt) {
    std::vector<std::string> events;
    auto ad = Interstitial(events);
    ad->LoadAd(AdRequest::Builder().Build());
    StepSeconds(0.6f);
    ad->LoadAd(AdRequest::Builder().Build()); // starts over
    // Now 1.2 s after the first load but only 0.6 s after the second. Had the first load survived,
    // the ad would be ready here.
    StepSeconds(0.6f);
    EXPECT_FALSE(ad->IsLoaded());
    LetLoadsFinish();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"}) << "one result, for the second load";

    std::vector<std::string> dropped;
    auto other = Interstitial(dropped);
    other->LoadAd(AdRequest::Builder().Build());
    // Destroyed while the load is pending: neither a loaded nor a failed event follows.
    other->Destroy();
    LetLoadsFinish();
    EXPECT_TRUE(dropped.empty());
    EXPECT_FALSE(other->IsLoaded());
}

TEST_F(AdMobStandIn, AnInterstitialClosesAtOnceAndReportsClosingEvenWhenDestroyed) {
    std::vector<std::string> events;
    auto ad = Interstitial(events);
    ad->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    ASSERT_TRUE(overlay().showing());
    EXPECT_EQ(overlay().kind(), HouseAdKind::Interstitial);
    EXPECT_FALSE(overlay().skippable());
    // The overlay is still up when the ad is destroyed and the last pointer held here is released.
    // The closed event must reach the listeners all the same, or a caller waiting for it would
    // never go on.
    ad->Destroy(); // the adapter asks for the next one at once
    ad.reset();

    Step();
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    EXPECT_FALSE(overlay().showing());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdMobStandIn, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    auto ad = RewardedAd::Create("unit");
    std::vector<std::string> events;
    ad->OnUserEarnedReward.AddListener([&](const Reward& r) {
        // The amount is cut to a whole number so that the recorded text reads "10" without
        // decimals.
        events.push_back("reward " + r.Type + " " + std::to_string(static_cast<int>(r.Amount)));
    });
    ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
    ad->OnAdFailedToShow.AddListener([&](const AdErrorEventArgs&) { events.push_back("failed to show"); });

    // Showing without a loaded ad is reported through OnAdFailedToShow, not by an exception.
    ad->Show();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"failed to show"});

    events.clear();
    ad->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    ad->Show();
    // One second in, the video can be skipped but is not over, so closing it this way raises
    // closed without a reward.
    StepSeconds(1.f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdSkip"));
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"closed"}) << "skipped: no reward";

    events.clear();
    // The same ad object is loaded again after it was shown; each showing uses up one load.
    ad->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    ad->Show();
    EXPECT_FALSE(overlay().closable());
    // Watching to the end pays the reward while the overlay is still open. Closing becomes
    // possible only then, so the reward comes before the closed event.
    WatchVideo();
    EXPECT_EQ(events, std::vector<std::string>{"reward coins 10"});
    EXPECT_FALSE(overlay().skippable());
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"reward coins 10", "closed"}));
}

TEST_F(AdMobStandIn, ABannerStripAppearsWhereItWasPlacedUntilDestroyed) {
    auto banner = BannerView::Create("unit", AdSize::Banner, AdPosition::Bottom);
    int loaded = 0;
    banner->OnAdLoaded.AddListener([&] { ++loaded; });
    banner->LoadAd(AdRequest::Builder().Build());
    EXPECT_FALSE(banner->visible());
    LetLoadsFinish();
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(banner->visible());
    // The expected place follows from a 1280 by 720 canvas: x is (1280 - 320) / 2 = 480 and y is
    // 720 - 50 = 670.
    const ui::Rect r = banner->rect();
    EXPECT_FLOAT_EQ(r.width, 320.f);
    EXPECT_FLOAT_EQ(r.height, 50.f);
    EXPECT_FLOAT_EQ(r.x, 480.f);
    EXPECT_FLOAT_EQ(r.y, 670.f);
    EXPECT_NE(engine->Find("HouseAdBanner"), nullptr);

    // Hide keeps the loaded banner, so Show brings it back without another LoadAd. Destroy removes
    // the strip's object as well, which is checked after a step.
    banner->Hide();
    EXPECT_FALSE(banner->visible());
    banner->Show();
    EXPECT_TRUE(banner->visible());
    banner->Destroy();
    Step();
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(engine->Find("HouseAdBanner"), nullptr);
}

TEST_F(AdMobStandIn, BannerPlacesFollowThePositionAndSize) {
    // Worked from the same canvas: a leaderboard at the top right starts at 1280 - 728 = 552, a
    // centred rectangle at (1280 - 300) / 2 = 490 and (720 - 250) / 2 = 235, and a smart banner
    // takes the full width.
    const struct {
        AdSize size;
        AdPosition position;
        ui::Rect rect;
    } cases[] = {
        {AdSize::Banner, AdPosition::Top, {480.f, 0.f, 320.f, 50.f}},
        {AdSize::Leaderboard, AdPosition::TopRight, {552.f, 0.f, 728.f, 90.f}},
        {AdSize::MediumRectangle, AdPosition::Center, {490.f, 235.f, 300.f, 250.f}},
        {AdSize::SmartBanner, AdPosition::BottomLeft, {0.f, 670.f, 1280.f, 50.f}},
        {AdSize::IABBanner, AdPosition::BottomRight, {812.f, 660.f, 468.f, 60.f}},
    };
    for (const auto& c : cases) {
        // The place is known without loading an ad. The rectangle is copied because the banner
        // itself is gone at the end of this statement.
        const ui::Rect r = BannerView::Create("unit", c.size, c.position)->rect();
        EXPECT_FLOAT_EQ(r.x, c.rect.x);
        EXPECT_FLOAT_EQ(r.y, c.rect.y);
        EXPECT_FLOAT_EQ(r.width, c.rect.width);
        EXPECT_FLOAT_EQ(r.height, c.rect.height);
    }
}

TEST_F(AdMobStandIn, ANativeLoaderBringsANewAdEachTimeAndADestroyedAdReadsEmpty) {
    auto loader = AdLoader::Builder("unit").ForUnifiedNativeAd().Build();
    std::vector<std::shared_ptr<UnifiedNativeAd>> ads;
    // Keeping the shared pointer holds each ad beyond the callback, so the first can be compared
    // with the second and read after its destruction.
    loader->OnUnifiedNativeAdLoaded.AddListener([&](const UnifiedNativeAdEventArgs& a) { ads.push_back(a.nativeAd); });
    loader->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    loader->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_NE(ads[0], ads[1]);
    EXPECT_EQ(ads[0]->GetHeadlineText(), "Tractor Farm Pro");
    EXPECT_EQ(ads[0]->GetCallToActionText(), "Install");
    EXPECT_EQ(ads[0]->GetImageTextures().size(), 1u);
    EXPECT_NE(ads[0]->GetAdChoicesLogoTexture(), nullptr);

    // Destroy empties the ad's content while the object stays alive through `ads`: the getters
    // return empty values and registering a button is refused.
    ads[0]->Destroy();
    EXPECT_EQ(ads[0]->GetHeadlineText(), "");
    EXPECT_TRUE(ads[0]->GetImageTextures().empty());
    EXPECT_FALSE(ads[0]->RegisterCallToActionGameObject(engine->CreateObject("Button")));

    std::vector<std::string> failures;
    // Built without ForUnifiedNativeAd, so the load has no format to ask for and fails through the
    // event.
    auto noFormat = AdLoader::Builder("unit").Build();
    noFormat->OnAdFailedToLoad.AddListener([&](const AdFailedToLoadEventArgs& e) { failures.push_back(e.Message); });
    noFormat->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    EXPECT_EQ(failures, std::vector<std::string>{"No ad format requested"});
}

TEST_F(AdMobStandIn, AnUnavailableSdkRaisesItsErrorAndAFailingHandlerIsLoggedNotFatal) {
    sdk().config.adMob.error = "SDK missing";
    auto ad = InterstitialAd::Create("unit");
    // An unavailable SDK throws straight from LoadAd, unlike a failed load, which arrives later as
    // an event. Once the error is cleared, the same ad object loads normally.
    EXPECT_THROW(ad->LoadAd(AdRequest::Builder().Build()), std::runtime_error);
    sdk().config.adMob.error.clear();

    // If this exception escaped the event dispatch it would come out of LetLoadsFinish and fail
    // the test; instead it is caught and its text logged.
    ad->OnAdLoaded.AddListener([] { throw std::runtime_error("handler broke"); });
    ad->LoadAd(AdRequest::Builder().Build());
    LetLoadsFinish();
    EXPECT_TRUE(Log::Contains("Ad event handler failed: handler broke"));
}

} // namespace
} // namespace tf::test
