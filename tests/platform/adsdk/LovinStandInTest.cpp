#include "AdSdkFixture.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/AppLovinListener.h"
#include "platform/engine/Script.h"
#include "platform/ui/PressButton.h"

#include <string>
#include <vector>

namespace tf::test {
namespace {

// Records the texts the network sends.
class Recorder : public Script, public AppLovinListener {
public:
    void onAppLovinEventReceived(const std::string& ev) override { events.push_back(ev); }
    std::vector<std::string> events;
};

class LovinStandIn : public AdSdkFixture {
protected:
    // The listener is registered by its object's name, so both strings must match. InitializeSdk
    // comes first because a preload before it is ignored.
    LovinStandIn() {
        recorder = engine->CreateObject("Listener")->AddComponent<Recorder>();
        AppLovin::InitializeSdk();
        AppLovin::SetEventListener("Listener");
    }
    Recorder* recorder = nullptr;
};

TEST_F(LovinStandIn, TheListenerHearsLoadsShowsAndTheApprovedReward) {
    AppLovin::PreloadInterstitial();
    AppLovin::LoadRewardedInterstitial();
    EXPECT_FALSE(AppLovin::HasPreloadedInterstitial());
    LetLoadsFinish();
    EXPECT_TRUE(AppLovin::HasPreloadedInterstitial());
    EXPECT_TRUE(AppLovin::IsIncentInterstitialReady());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LOADEDINTER", "LOADEDREWARDED"}));

    recorder->events.clear();
    AppLovin::ShowInterstitial();
    // Showing uses up the preloaded ad at once, before it is closed.
    EXPECT_FALSE(AppLovin::HasPreloadedInterstitial());
    StepSeconds(sdk().config.interstitialCloseAfter + 0.1f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"DISPLAYEDINTER", "HIDDENINTER"}));

    recorder->events.clear();
    AppLovin::ShowRewardedInterstitial();
    WatchVideo();
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    // The approval arrives when the video has run out, ahead of the event for closing it. Its text
    // carries the amount and the currency, split by bars.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"VIDEOBEGAN", "VIDEOSTOPPED", "REWARDAPPROVEDINFO|10|coins",
                                                          "HIDDENREWARDED"}));
}

TEST_F(LovinStandIn, ASkippedVideoStopsWithoutApprovalAndFailedLoadsSayLoadFailed) {
    AppLovin::LoadRewardedInterstitial();
    LetLoadsFinish();
    recorder->events.clear();
    AppLovin::ShowRewardedInterstitial();
    StepSeconds(1.f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdSkip"));
    Step();
    // VIDEOSTOPPED comes for a skipped video too, so it is no sign of a reward; only the approval
    // text is.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"VIDEOBEGAN", "VIDEOSTOPPED", "HIDDENREWARDED"}));

    recorder->events.clear();
    // The fill is changed after start-up and still decides the next load.
    sdk().config.appLovin.interstitial.fill = false;
    AppLovin::PreloadInterstitial();
    LetLoadsFinish();
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LOADFAILED"});
    AppLovin::ShowInterstitial(); // nothing preloaded: nothing shown
    EXPECT_FALSE(overlay().showing());
}

// Only the message is lost when no object has the name: the load itself completes and the ad is
// ready.
TEST_F(LovinStandIn, EventsForAnObjectThatIsNotThereAreDropped) {
    AppLovin::SetEventListener("Nobody");
    AppLovin::PreloadInterstitial();
    LetLoadsFinish();
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(AppLovin::HasPreloadedInterstitial());
}

class LovinStandInUnstarted : public AdSdkFixture {};

TEST_F(LovinStandInUnstarted, CallsBeforeTheStartUpAreIgnoredWithALine) {
    AppLovin::PreloadInterstitial();
    // Waiting out a normal load time shows that the request was dropped and is not merely late.
    LetLoadsFinish();
    EXPECT_FALSE(AppLovin::HasPreloadedInterstitial());
    EXPECT_TRUE(Log::Contains("AppLovin: PreloadInterstitial before InitializeSdk is ignored"));
}

} // namespace
} // namespace tf::test
