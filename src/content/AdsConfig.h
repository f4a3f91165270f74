#pragma once
// AdsConfig: the ad networks' identifiers, the banner's place and size, the test device and the
// connectivity probe's address, configurable per install.
#include "ads/AdMob_Qor.h"
#include "ads/InternetPingChecker.h"

#include <filesystem>
#include <string>

namespace tf::content {

// Read from "ads.json" in the data folder, e.g.
//   {"adAppId": "...", "adMobBanner": "...", "adMobInterstitial": "...", "adMobRewarded": "...",
//    "adMobNative": "...", "applovinSdkKey": "...", "videoNetworkId": "...", "testDeviceId": "...",
//    "bannerPosition": "Bottom", "bannerSize": "Adaptive", "pingAddress": "8.8.8.8"}
// Every key is optional. The AdMob defaults are the network's published test units; the AppLovin key and
// the video network's game are the install's own and have no default.
struct AdsConfig {
    static constexpr const char* kFileName = "ads.json";

    std::string adAppId = "ca-app-pub-3940256099942544~3347511713";
    std::string adMobBanner = "ca-app-pub-3940256099942544/6300978111";
    std::string adMobInterstitial = "ca-app-pub-3940256099942544/1033173712";
    std::string adMobRewarded = "ca-app-pub-3940256099942544/5224354917";
    std::string adMobNative = "ca-app-pub-3940256099942544/2247696110";
    std::string applovinSdkKey;
    std::string videoNetworkId;
    std::string testDeviceId = "358240051111110";
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerSize bannerSize = BannerSize::Banner;
    std::string pingAddress = InternetPingChecker::kDefaultPingAddress;

    // A damaged file, or a value that is not usable, logs a line and keeps that default.
    static AdsConfig Load(const std::filesystem::path& file);
};

} // namespace tf::content
