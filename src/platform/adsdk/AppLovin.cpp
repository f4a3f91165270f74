/*
 * Plays the part of a network with one interstitial and one rewarded video, driven by static calls
 * that find their state on the current engine. The game initializes, loads, waits for the ready
 * query and then shows; a show takes the ad out of its slot, so the next one needs a new load.
 * Load results and the stages of a show go out through Send as texts, queued on AdSdk in the order
 * they happen.
 */
#include "platform/adsdk/AppLovin.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/AppLovinListener.h"
#include "platform/adsdk/HouseAdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tf {

AppLovin& AppLovin::Of(Engine& engine) {
    if (AppLovin* a = engine.GetModule<AppLovin>()) return *a;
    return engine.AddModule<AppLovin>();
}

AppLovin* AppLovin::Started(const char* call) {
    // A configured error is raised before the start-up check, so it wins over the log line.
    // Callers must test for null.
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    AppLovin& lovin = Of(Engine::Get());
    if (lovin.initialized_) return &lovin;
    Log::Error(std::string("AppLovin: ") + call + " before InitializeSdk is ignored");
    return nullptr;
}

void AppLovin::SetSdkKey(const std::string& key) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    Of(Engine::Get()).sdkKey_ = key;
}

void AppLovin::InitializeSdk() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    Of(Engine::Get()).initialized_ = true;
}

void AppLovin::SetEventListener(const std::string& objectName) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    Of(Engine::Get()).listener_ = objectName;
}

void AppLovin::LoadRewardedInterstitial() {
    AppLovin* lovin = Started("LoadRewardedInterstitial");
    if (!lovin) return;
    ++lovin->rewardedLoads_;
    lovin->rewarded_.Load(
        AdSdk::Current().config.appLovin.rewarded, [lovin] { lovin->Send("LOADEDREWARDED"); },
        [lovin](const std::string&) { lovin->Send("LOADFAILED"); });
}

void AppLovin::PreloadInterstitial() {
    AppLovin* lovin = Started("PreloadInterstitial");
    if (!lovin) return;
    ++lovin->interstitialLoads_;
    lovin->interstitial_.Load(
        AdSdk::Current().config.appLovin.interstitial, [lovin] { lovin->Send("LOADEDINTER"); },
        [lovin](const std::string&) { lovin->Send("LOADFAILED"); });
}

bool AppLovin::IsIncentInterstitialReady() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    // Goes around Started, so polling before InitializeSdk does not fill the log.
    return Of(Engine::Get()).rewarded_.ready();
}

bool AppLovin::HasPreloadedInterstitial() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.appLovin);
    return Of(Engine::Get()).interstitial_.ready();
}

void AppLovin::ShowRewardedInterstitial() {
    AppLovin* lovin = Started("ShowRewardedInterstitial");
    AdSdk& sdk = AdSdk::Current();
    // Take comes after these checks, so a show refused because another ad is up keeps the loaded
    // ad for a later try.
    if (!lovin || !lovin->rewarded_.ready() || sdk.overlay().showing()) return;
    lovin->rewarded_.Take();
    // Sent before the overlay opens: a video of zero seconds calls onWatched inside Show, and its
    // texts must follow this one.
    lovin->Send("VIDEOBEGAN");
    HouseAd ad;
    ad.kind = HouseAdKind::Video;
    ad.network = "AppLovin";
    ad.rewarded = true;
    ad.seconds = sdk.config.videoSeconds;
    // Fixed when the show starts, so a settings change during the video does not alter the reward.
    // The defaults give "REWARDAPPROVEDINFO|10|coins".
    const std::string approved =
        "REWARDAPPROVEDINFO|" + std::to_string(sdk.config.rewardAmount) + "|" + sdk.config.rewardCurrency;
    ad.onWatched = [lovin, approved] {
        lovin->Send("VIDEOSTOPPED");
        lovin->Send(approved);
    };
    ad.onClosed = [lovin](HouseAdEnd end) {
        // Only a skip adds the stop text here, since onWatched sends it when the video runs out.
        if (end == HouseAdEnd::Skipped) lovin->Send("VIDEOSTOPPED");
        lovin->Send("HIDDENREWARDED");
    };
    sdk.overlay().Show(std::move(ad));
}

void AppLovin::ShowInterstitial() {
    AppLovin* lovin = Started("ShowInterstitial");
    AdSdk& sdk = AdSdk::Current();
    if (!lovin || !lovin->interstitial_.ready() || sdk.overlay().showing()) return;
    lovin->interstitial_.Take();
    lovin->Send("DISPLAYEDINTER");
    HouseAd ad;
    ad.kind = HouseAdKind::Interstitial;
    ad.network = "AppLovin";
    ad.onClosed = [lovin](HouseAdEnd) { lovin->Send("HIDDENINTER"); };
    sdk.overlay().Show(std::move(ad));
}

void AppLovin::Send(const std::string& ev) {
    // The listener is looked up when the event runs, not when it is sent, so a name set in between
    // still counts. With no name or no such object the event is dropped.
    AdSdk::Current().Post([this, ev] {
        if (listener_.empty()) return;
        SceneObject* target = Engine::Get().Find(listener_);
        if (!target) return;
        for (AppLovinListener* l : target->GetComponents<AppLovinListener>()) l->onAppLovinEventReceived(ev);
    });
}

} // namespace tf
