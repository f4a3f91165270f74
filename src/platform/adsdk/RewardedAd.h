#pragma once
// RewardedAd: a rewarded video of the AdMob-style stand-in: load it, ask whether it is loaded, show it;
// a video watched to its end earns the reward.
#include "platform/adsdk/AdEventArgs.h"
#include "platform/adsdk/AdLoadSlot.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace tf {

// Events come on the main thread at the frame after they happen.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    ui::UiEvent<> OnAdLoaded;
    ui::UiEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    ui::UiEvent<> OnAdOpening;
    ui::UiEvent<const AdErrorEventArgs&> OnAdFailedToShow;
    ui::UiEvent<const Reward&> OnUserEarnedReward;
    ui::UiEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows the loaded video as the house overlay; without one (or with another ad up) the show fails.
    void Show();

    const std::string& adUnitId() const { return adUnitId_; }

private:
    explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    std::string adUnitId_;
    AdLoadSlot slot_;
};

} // namespace tf
