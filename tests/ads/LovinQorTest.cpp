/*
 * Feeds the ad network's event strings to the Lovin_Qor component and checks their effect on
 * sound, coins, saved text and load requests. The fixture starts in a gameplay scene, lets the
 * component start up and then sets a volume of 0.3, which events either change or leave alone.
 * Most tests call the event handler directly; the last one plays a video through the network
 * itself, so the events arrive in their real order. Load counts are compared as differences,
 * because start-up has already asked for one ad of each kind.
 */
#include "AdsFixture.h"
#include "ads/Lovin_Qor.h"
#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/audio/AudioListener.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PressButton.h"

namespace tf::test {
namespace {

constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

class LovinQor : public AdsFixture {
protected:
    LovinQor() {
        engine->scenes().Register(kMenuScene, "menu", [](Engine&) {});
        engine->scenes().Register(kGameplayScene, "gameplay", [](Engine&) {});
        // Tests begin outside the menu because an event received there resets the retry count.
        engine->LoadScene(kGameplayScene);
        Step();
        // Set before the component exists, since start-up hands the static key to the network.
        Lovin_Qor::sdkKey = "key";
        lovin = engine->CreateObject("Lovin_Qor")->AddComponent<Lovin_Qor>();
        Step();
        Data_Qor::AdType = 2;
        // Set after start-up has run. As 0.3 is neither silent nor full, an untouched volume can
        // be told from a muted or a restored one.
        AudioListener::SetVolume(0.3f);
    }
    AppLovin& network() { return AppLovin::Of(*engine); }
    // The fallback text shows that the key was never written, which an empty string would leave
    // open.
    std::string SavedA() { return engine->store().GetString("a", "<none>"); }

    Lovin_Qor* lovin = nullptr;
};

TEST_F(LovinQor, StartUpInitialisesTheNetworkListensByNameAndLoadsBothAds) {
    EXPECT_TRUE(engine->Find("Lovin_Qor")->keptAcrossLoads());
    EXPECT_EQ(network().sdkKey(), "key");
    EXPECT_TRUE(network().initialized());
    // Events are addressed to an object name, so this has to match the name the component's object
    // was created with.
    EXPECT_EQ(network().listener(), "Lovin_Qor");
    EXPECT_EQ(network().rewardedLoadCount(), 1);
    EXPECT_EQ(network().interstitialLoadCount(), 1);
    LetLoadsFinish();
    EXPECT_TRUE(AppLovin::HasPreloadedInterstitial());
    EXPECT_TRUE(AppLovin::IsIncentInterstitialReady());
}

TEST_F(LovinQor, OnlyAWellFormedRewardEventPays) {
    // The rows follow the handler's order: the amount is parsed, the volume restored, then the
    // coins paid and the next video requested. "ten" stops at the first step and leaves 0.3, while
    // a missing third part stops after the second. The amount has to be a number but does not set
    // the payment: 10 and 10.5 both pay 1000.
    const struct {
        const char* ev;
        float volume;
        int coins;
        int reloads;
    } cases[] = {
        {"REWARDAPPROVEDINFO|10|coins", 1.f, 1000, 1},
        {"REWARDAPPROVEDINFO|10.5|coins", 1.f, 1000, 1},
        {"REWARDAPPROVEDINFO|ten|coins", 0.3f, 0, 0},
        {"REWARDAPPROVEDINFO||coins", 0.3f, 0, 0},
        {"REWARDAPPROVEDINFO|10", 1.f, 0, 0}, // the volume is already back
        {"REWARDAPPROVEDINFO", 0.3f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ev);
        // Clears the coins and the saved text of the previous row, so the totals below belong to
        // this event alone.
        engine->store().DeleteAll();
        AudioListener::SetVolume(0.3f);
        const int loads = network().rewardedLoadCount();
        lovin->onAppLovinEventReceived(c.ev);
        EXPECT_EQ(SavedA(), "rewarded ad is called");
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.coins);
        EXPECT_EQ(network().rewardedLoadCount() - loads, c.reloads);
    }
}

TEST_F(LovinQor, FailedLoadsAreRetriedAHundredTimesUntilAnEventInTheMenuResetsTheCount) {
    const int loads = network().rewardedLoadCount();
    // The first 100 failures each ask for another load and raise the count to 100; the 101st finds
    // the limit reached and asks for nothing.
    for (int i = 0; i < 101; ++i) lovin->onAppLovinEventReceived("LOADFAILED");
    EXPECT_EQ(network().rewardedLoadCount() - loads, 100);
    EXPECT_EQ(lovin->count, 100);

    engine->LoadScene(kMenuScene);
    Step();
    // Any handled event would do here, and this one starts no load itself. With the count at 0
    // again, the next failure makes the 101st request.
    lovin->onAppLovinEventReceived("LOADEDINTER");
    EXPECT_EQ(lovin->count, 0);
    lovin->onAppLovinEventReceived("LOADFAILED");
    EXPECT_EQ(network().rewardedLoadCount() - loads, 101);
}

TEST_F(LovinQor, TheGameIsSilentWhileAnAdPlays) {
    // An ad's start mutes the game and asks for the next interstitial; its end sets the volume to
    // 1, not back to the earlier 0.3. The names must match as a whole, so "VIDEOBEGAN|x" does
    // nothing.
    const struct {
        const char* ev;
        float volume;
        int preloads;
    } cases[] = {
        {"VIDEOBEGAN", 0.f, 1},  {"VIDEOSTOPPED", 1.f, 0}, {"DISPLAYEDINTER", 0.f, 1},
        {"HIDDENINTER", 1.f, 0}, {"LOADEDINTER", 0.3f, 0}, {"VIDEOBEGAN|x", 0.3f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ev);
        AudioListener::SetVolume(0.3f);
        const int preloads = network().interstitialLoadCount();
        lovin->onAppLovinEventReceived(c.ev);
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
        EXPECT_EQ(network().interstitialLoadCount() - preloads, c.preloads);
    }
}

TEST_F(LovinQor, EventsWithoutReachabilityAreDropped) {
    SetReachable(false);
    lovin->onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins");
    lovin->onAppLovinEventReceived("VIDEOBEGAN");
    // Not even the text saved at the start of a reward event is written, so the event is dropped
    // before any of its work.
    EXPECT_EQ(SavedA(), "<none>");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(LovinQor, AVideoWatchedOnTheNetworkPaysOnceAndRestoresTheSound) {
    LetLoadsFinish();
    AppLovin::ShowRewardedInterstitial();
    Step();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    WatchVideo();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    // The video also sends start and stop events, yet the payment and its log line occur once.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_EQ(Log::Count("Reward Received"), 1);
    LetLoadsFinish();
    EXPECT_TRUE(AppLovin::IsIncentInterstitialReady()) << "the next video was asked for";
}

} // namespace
} // namespace tf::test
