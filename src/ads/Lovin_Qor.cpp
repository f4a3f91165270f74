/*
 * Brings the AppLovin SDK up once and then reacts to the event texts it sends back. Loads are
 * requested at start and renewed from the events, so the handler keeps the supply going. A reward
 * text is split into fields and checked before anything is paid.
 */
#include "ads/Lovin_Qor.h"

#include "ads/CatchAdFailure.h"
#include "core/Data_Qor.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/net/Network.h"
#include "platform/store/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tf {
namespace {

// Empty fields are kept: "a||b" gives "a", "" and "b". Text without a separator comes back as a
// single field, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        fields.push_back(text.substr(start, at - start));
    fields.push_back(text.substr(start));
    return fields;
}

// A decimal number, the whole field.
bool IsDecimal(const std::string& field) {
    double value = 0.0;
    const char* end = field.data() + field.size();
    // The fixed format takes "10.5" but stops at the e of "1e3", which then fails the whole-field
    // test. An empty field is an error, and "inf" parses but is not finite.
    const auto [at, error] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    return error == std::errc() && at == end && std::isfinite(value);
}

} // namespace

void Lovin_Qor::Start() {
    engine().DontDestroyOnLoad(gameObject());
    CatchAdFailure([&] {
        // The key has to be set before the SDK is initialized.
        AppLovin::SetSdkKey(sdkKey);
        AppLovin::InitializeSdk();
        AppLovin::LoadRewardedInterstitial();
        AppLovin::SetEventListener(gameObject()->name);
        AppLovin::PreloadInterstitial();
    });
}

void Lovin_Qor::onAppLovinEventReceived(const std::string& ev) {
    if (!Network::IsReachable()) return;
    // An event that arrives on the menu scene gives back the full number of retries.
    if (engine().activeSceneIndex() == MenuSceneName) count = 0;
    if (ev.find("REWARDAPPROVEDINFO") != std::string::npos) Reward(ev);
    if (ev == "DISPLAYEDINTER" || ev == "VIDEOBEGAN") {
        AppLovin::PreloadInterstitial();
        AudioListener::SetVolume(0.f);
    }
    if (ev == "HIDDENINTER" || ev == "VIDEOSTOPPED") AudioListener::SetVolume(1.f);
    if (ev == "LOADFAILED" && count < kMaxRetries) {
        ++count;
        AppLovin::LoadRewardedInterstitial();
    }
}

void Lovin_Qor::Reward(const std::string& ev) {
    engine().store().SetString("a", "rewarded ad is called");
    const std::vector<std::string> fields = Split(ev, '|');
    if (fields.size() < 2 || !IsDecimal(fields[1])) return;
    AudioListener::SetVolume(1.f);
    // Two fields with a decimal second one only bring the sound back; payment needs a third.
    // "REWARDAPPROVEDINFO|10|Coins" is paid, though the 10 is only checked, not passed on.
    if (fields.size() < 3) return;
    Data_Qor::RewardedAdWatched();
    AppLovin::LoadRewardedInterstitial();
}

} // namespace tf
