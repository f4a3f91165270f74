// Fuzzes the configuration files of the data folder with arbitrary contents: the menu's links.json,
// crosspromo.json, ads.json, adsdk.json and remoteconfig.json, and a remote configuration delivery.
#include "content/AdsConfig.h"
#include "content/AppLinks.h"
#include "content/CrossPromoConfig.h"
#include "fuzz_scratch.h"
#include "platform/adsdk/AdSdkConfig.h"
#include "platform/engine/Log.h"
#include "platform/net/Application.h"
#include "platform/store/RemoteConfig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Every address the menu can be asked to open is one the opener takes.
void CheckLinks(const tf::content::AppLinks& links) {
    if (tf::Application::DesktopAddress(links.privacyPolicy).empty() ||
        tf::Application::DesktopAddress(links.developerPage).empty())
        __builtin_trap();
}

// The stand-ins' timings are finite and never negative, and the device scale is positive, whatever the file said.
void CheckSdk(const tf::AdSdkConfig& sdk) {
    for (const tf::AdNetworkFill* network : {&sdk.adMob, &sdk.appLovin, &sdk.video})
        for (const tf::AdFill* fill : {&network->banner, &network->interstitial, &network->rewarded, &network->native})
            if (!std::isfinite(fill->loadDelay) || fill->loadDelay < 0.f) __builtin_trap();
    if (!std::isfinite(sdk.interstitialCloseAfter) || sdk.interstitialCloseAfter < 0.f ||
        !std::isfinite(sdk.videoSeconds) || sdk.videoSeconds < 0.f || !std::isfinite(sdk.deviceScale) ||
        !(sdk.deviceScale > 0.f))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tf::fuzz::Scratch;
    tf::Log::Clear();
    CheckLinks(tf::content::AppLinks::Load(Scratch::Write(tf::content::AppLinks::kFileName, data, size)));
    tf::content::CrossPromoConfig::Load(Scratch::Write(tf::content::CrossPromoConfig::kFileName, data, size));
    tf::content::AdsConfig::Load(Scratch::Write(tf::content::AdsConfig::kFileName, data, size));
    CheckSdk(tf::AdSdkConfig::Load(Scratch::Write(tf::AdSdkConfig::kFileName, data, size)));
    {
        tf::RemoteConfig remote(Scratch::Write(tf::RemoteConfig::kFileName, data, size));
        remote.Int("AdPriority0", 0);
        remote.Bool("CB_promotion", false);
        if (remote.Deliver(std::string_view(reinterpret_cast<const char*>(data), size))) {
            // What was kept reads back at the next launch.
            tf::RemoteConfig relaunched(Scratch::Folder() / tf::RemoteConfig::kFileName);
            if (relaunched.Int("AdPriority0", -7) != remote.Int("AdPriority0", -7) ||
                relaunched.Bool("CB_promotion", false) != remote.Bool("CB_promotion", false))
                __builtin_trap();
        }
    }
    Scratch::Clear();
    return 0;
}
