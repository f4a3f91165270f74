#pragma once
// AdLoader: loads native ads of the AdMob-style stand-in for one ad unit; built with AdLoader::Builder.
#include "platform/adsdk/AdEventArgs.h"
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace tf {

// Each load that fills brings a new UnifiedNativeAd; events come on the main thread at the next frame.
class AdLoader : public std::enable_shared_from_this<AdLoader> {
public:
    class Builder {
    public:
        explicit Builder(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
        Builder& ForUnifiedNativeAd() {
            unifiedNative_ = true;
            return *this;
        }
        std::shared_ptr<AdLoader> Build() const;

    private:
        std::string adUnitId_;
        bool unifiedNative_ = false;
    };

    ui::UiEvent<const UnifiedNativeAdEventArgs&> OnUnifiedNativeAdLoaded;
    ui::UiEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;

    void LoadAd(const AdRequest& request);

    const std::string& adUnitId() const { return adUnitId_; }

private:
    AdLoader(std::string adUnitId, bool unifiedNative)
        : adUnitId_(std::move(adUnitId)), unifiedNative_(unifiedNative) {}

    std::string adUnitId_;
    bool unifiedNative_;
    AdLoadSlot slot_;
};

} // namespace tf
