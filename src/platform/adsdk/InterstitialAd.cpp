/*
 * Takes one full-screen ad from loading to closing and turns each step into an event. LoadAd fills
 * the slot, IsLoaded reads it, and Show takes the ad out and hands the overlay callbacks that
 * report back here. Events are posted through the SDK, so a handler does not run inside the call
 * that caused it.
 */
#include "platform/adsdk/InterstitialAd.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"

namespace tf {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest&) {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    if (destroyed_) return;
    // Held weakly, so a pending load does not keep a dropped ad alive; destroyed_ is tested at
    // delivery because Destroy may come after the post.
    std::weak_ptr<InterstitialAd> weak = weak_from_this();
    slot_.Load(
        AdLoadSlot::FillFor(sdk.config.adMob.interstitial, adUnitId_),
        [weak, &sdk] {
            sdk.Post([weak] {
                if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdLoaded.Invoke();
            });
        },
        [weak, &sdk](const std::string& message) {
            sdk.Post([weak, message] {
                if (auto self = weak.lock(); self && !self->destroyed_) self->OnAdFailedToLoad.Invoke({message});
            });
        });
}

bool InterstitialAd::IsLoaded() const {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    return slot_.ready();
}

void InterstitialAd::Show() {
    AdSdk& sdk = AdSdk::Current();
    AdSdk::ThrowIfUnavailable(sdk.config.adMob);
    // Checked before Take, so a show refused because another ad is up leaves the loaded ad in its
    // slot.
    if (destroyed_ || !slot_.ready() || sdk.overlay().showing()) return;
    // The ad keeps itself alive while it is on screen, so its closing is reported even after Destroy.
    auto self = shared_from_this();
    HouseAd ad;
    ad.kind = HouseAdKind::Interstitial;
    ad.network = "AdMob";
    ad.onClicked = [self, &sdk] { sdk.Post([self] { self->OnAdLeavingApplication.Invoke(); }); };
    ad.onClosed = [self, &sdk](HouseAdEnd) { sdk.Post([self] { self->OnAdClosed.Invoke(); }); };
    slot_.Take();
    sdk.Post([self] { self->OnAdOpening.Invoke(); });
    sdk.overlay().Show(std::move(ad));
}

void InterstitialAd::Destroy() {
    AdSdk::ThrowIfUnavailable(AdSdk::Current().config.adMob);
    destroyed_ = true;
    slot_.Clear();
}

} // namespace tf
