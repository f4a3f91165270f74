/*
 * Runs a rewarded video from load to reward. LoadAd fills the slot, and Show either posts a
 * failure event or takes the ad and gives the overlay callbacks that post the later events. Only
 * reaching the end posts the reward; closing posts OnAdClosed whether the video was finished or
 * skipped.
 */
#include "platform/adsdk/RewardedAd.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"

namespace tf {

// make_shared cannot reach the private constructor; Show needs shared ownership for
// shared_from_this.
std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::LoadAd(const AdRequest&) {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    std::weak_ptr<RewardedAd> weak = weak_from_this();
    slot_.Load(
        AdLoadSlot::FillFor(sdk.config.adMob.rewarded, adUnitId_),
        [weak, &sdk] {
            sdk.Post([weak] {
                if (auto self = weak.lock()) self->OnAdLoaded.Invoke();
            });
        },
        [weak, &sdk](const std::string& message) {
            sdk.Post([weak, message] {
                if (auto self = weak.lock()) self->OnAdFailedToLoad.Invoke({message});
            });
        });
}

bool RewardedAd::IsLoaded() const {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    return slot_.ready();
}

void RewardedAd::Show() {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    auto self = shared_from_this();
    if (!slot_.ready()) {
        sdk.Post([self] { self->OnAdFailedToShow.Invoke({"The ad is not loaded"}); });
        return;
    }
    // Tested before Take, so this failure keeps the loaded video for a later try.
    if (sdk.overlay().showing()) {
        sdk.Post([self] { self->OnAdFailedToShow.Invoke({"Another ad is on screen"}); });
        return;
    }
    slot_.Take();
    sdk.Post([self] { self->OnAdOpening.Invoke(); });
    HouseAd ad;
    ad.kind = HouseAdKind::Video;
    ad.network = "AdMob";
    ad.rewarded = true;
    ad.seconds = sdk.config.videoSeconds;
    // Read once at show time and copied into the callback, so a later configuration change does
    // not alter this video's reward.
    const Reward reward{sdk.config.rewardCurrency, static_cast<double>(sdk.config.rewardAmount)};
    ad.onWatched = [self, &sdk, reward] { sdk.Post([self, reward] { self->OnUserEarnedReward.Invoke(reward); }); };
    ad.onClosed = [self, &sdk](HouseAdEnd) { sdk.Post([self] { self->OnAdClosed.Invoke(); }); };
    sdk.overlay().Show(std::move(ad));
}

} // namespace tf
