#pragma once
// InterstitialAd: a full-screen ad of the AdMob-style stand-in: load it, ask whether it is loaded, show it.
#include "platform/adsdk/AdEventArgs.h"
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace tf {

// Events come on the main thread at the frame after they happen. Destroy drops a pending load's result;
// an ad already on screen still reports its closing.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    ui::UiEvent<> OnAdLoaded;
    ui::UiEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    ui::UiEvent<> OnAdOpening;
    ui::UiEvent<> OnAdClosed;
    ui::UiEvent<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows the loaded ad as the house overlay; does nothing when none is loaded.
    void Show();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    bool destroyed() const { return destroyed_; }

private:
    explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    std::string adUnitId_;
    AdLoadSlot slot_;
    bool destroyed_ = false;
};

} // namespace tf
