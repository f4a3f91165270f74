#pragma once
// How the ad networks' desktop stand-ins fill: per ad format whether a load succeeds and how long it takes,
// the house ads' timings, and the device values the banner sizing reads.
#include <filesystem>
#include <optional>
#include <string>

namespace tf {

// What a load of one ad format does.
struct AdFill {
    bool fill = true;      // false: the load fails with failMessage
    float loadDelay = 1.f; // real seconds from the request to the result
    std::string failMessage = "No fill";
};

// One network's formats, and an error that every call into it raises while set (a missing SDK).
struct AdNetworkFill {
    AdFill banner, interstitial, rewarded, native;
    std::string error;
};

// Read from "adsdk.json" in the data folder, e.g.
//   {"admob": {"interstitial": {"fill": false, "loadDelay": 2, "failMessage": "No fill"}, "error": ""},
//    "applovin": {...}, "video": {...}, "interstitialCloseAfter": 3, "videoSeconds": 5,
//    "rewardAmount": 10, "rewardCurrency": "coins", "nativeImages": 1, "deviceScale": 1, "safeAreaWidth": 0}
// Every key is optional; the defaults fill everything after one second. For the video network,
// "interstitial" is its default placement and "rewarded" its rewarded placement.
struct AdSdkConfig {
    static constexpr const char* kFileName = "adsdk.json";

    AdNetworkFill adMob, appLovin, video;
    float interstitialCloseAfter = 3.f; // real seconds before a house interstitial can be closed
    float videoSeconds = 5.f;           // length of a house video
    int rewardAmount = 10;              // what a rewarded network reports as paid
    std::string rewardCurrency = "coins";
    int nativeImages = 1;             // pictures in a house native ad
    float deviceScale = 1.f;          // device pixels per density-independent pixel
    std::optional<int> safeAreaWidth; // unset: the whole window is safe

    // A damaged file, or a value of the wrong type or out of its range (delays up to a minute, videos up to five,
    // rewards up to 100,000, up to 8 native pictures, a device scale of 0.25 to 8, a safe area up to 16,384 px,
    // texts up to 200 characters), logs a line and keeps that default.
    static AdSdkConfig Load(const std::filesystem::path& file);
};

} // namespace tf
