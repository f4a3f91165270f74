#pragma once
// What the AdMob-style stand-in's events carry.
#include <memory>
#include <string>

namespace tf {

class UnifiedNativeAd;

// A load that failed, with the network's reason.
struct AdFailedToLoadEventArgs {
    std::string Message;
};
// A show that failed.
struct AdErrorEventArgs {
    std::string Message;
};
// What a rewarded ad says it paid.
struct Reward {
    std::string Type;
    double Amount = 0.0;
};
// A native ad that arrived.
struct UnifiedNativeAdEventArgs {
    std::shared_ptr<UnifiedNativeAd> nativeAd;
};

} // namespace tf
