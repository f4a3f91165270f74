#pragma once
// AppLovin: the AppLovin-style network's stand-in on the current engine: one preloaded interstitial and
// one rewarded video, events sent as texts to a listener object named by the game.
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/engine/EngineModule.h"

#include <string>

namespace tf {

class Engine;

// Event texts: "LOADEDINTER", "LOADEDREWARDED", "LOADFAILED", "DISPLAYEDINTER", "HIDDENINTER",
// "VIDEOBEGAN", "VIDEOSTOPPED", "HIDDENREWARDED" and "REWARDAPPROVEDINFO|<amount>|<currency>" once a
// rewarded video has run to its end. They reach the listener on the main thread at the next frame.
// Loads and shows before InitializeSdk are ignored with a log line.
class AppLovin final : public EngineModule {
public:
    // The engine's network state, added on first use.
    static AppLovin& Of(Engine& engine);

    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    // Names the scene object whose AppLovinListener components receive the events.
    static void SetEventListener(const std::string& objectName);
    static void LoadRewardedInterstitial();
    static void PreloadInterstitial();
    static bool IsIncentInterstitialReady();
    static bool HasPreloadedInterstitial();
    static void ShowRewardedInterstitial();
    static void ShowInterstitial();

    const std::string& sdkKey() const { return sdkKey_; }
    bool initialized() const { return initialized_; }
    const std::string& listener() const { return listener_; }
    int rewardedLoadCount() const { return rewardedLoads_; }
    int interstitialLoadCount() const { return interstitialLoads_; }

private:
    // Checks the SDK can be called; false (with a log line) before its start-up.
    static AppLovin* Started(const char* call);
    void Send(const std::string& ev);

    std::string sdkKey_;
    std::string listener_;
    bool initialized_ = false;
    AdLoadSlot interstitial_;
    AdLoadSlot rewarded_;
    int rewardedLoads_ = 0;
    int interstitialLoads_ = 0;
};

} // namespace tf
