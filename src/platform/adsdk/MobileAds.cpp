/*
 * Records start-up values in a module of the current engine and answers device queries from the
 * SDK configuration, with a fallback for a value that is unset or unusable.
 */
#include "platform/adsdk/MobileAds.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"

namespace tf {

MobileAds& MobileAds::Of(Engine& engine) {
    if (MobileAds* m = engine.GetModule<MobileAds>()) return *m;
    return engine.AddModule<MobileAds>();
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    Of(Engine::Get()).pauseOnBackground_ = pause;
}

void MobileAds::Initialize(const std::string& appId) {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    MobileAds& ads = Of(Engine::Get());
    ads.appId_ = appId;
    ++ads.initializeCount_;
}

float MobileAds::Utils::GetDeviceScale() {
    const float scale = AdSdk::Current().config.deviceScale;
    return scale > 0.f ? scale : 1.f;
}

int MobileAds::SafeAreaWidth() {
    // Only presence is tested, so a configured 0 is returned as 0 and does not fall back to the
    // window width.
    const auto& configured = AdSdk::Current().config.safeAreaWidth;
    return configured ? *configured : Screen::width();
}

} // namespace tf
