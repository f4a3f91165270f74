#pragma once
// Native_AdsController: fills a panel of a screen with an AdMob native ad: image, headline,
// call-to-action, AdChoices logo and body text. Each time its object is shown it hides the panel and asks
// for a fresh ad; the panel comes back once one has arrived.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace tf {

class AdLoader;
class UnifiedNativeAd;
struct AdFailedToLoadEventArgs;
struct UnifiedNativeAdEventArgs;

// State of the last request.
enum class AdStatus { FirstCall = 0, Loaded = 1, Progress = 2, Failed = 3 };

class Native_AdsController : public Script {
public:
    // AdMob native ad unit (handed over by AdsIds_Qor).
    static inline std::string nativeAdsID;

    AdStatus adStatus = AdStatus::FirstCall;
    bool unifiedNativeAdLoaded = false;
    std::shared_ptr<UnifiedNativeAd> nativeAd;    // the last ad received
    std::shared_ptr<UnifiedNativeAd> newNativeAd; // the ad on display

    Ref<SceneObject> nativePanel;
    Ref<ui::RawImage> mainImage;
    Ref<ui::Text> headline;
    Ref<ui::Text> text_btn; // its parent object is the clickable call-to-action
    Ref<ui::RawImage> adChoice;
    Ref<ui::Text> mainBodyText;

    void RequestNativeAd();
    // The network's events: they only record, the panel is filled on the next frame.
    void HandleUnifiedNativeAdLoaded(const UnifiedNativeAdEventArgs& args);
    void HandleNativeAdFailedToLoad(const AdFailedToLoadEventArgs& args);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowAd();

    std::shared_ptr<AdLoader> adLoader_;
};

} // namespace tf
