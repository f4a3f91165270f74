/*
 * Requests a native ad when the object is enabled and moves it to the screen in two steps. The
 * loader's events store the ad and raise a flag; Update sees the flag on a frame, lowers it and
 * fills the panel. nativeAd is the latest arrival and newNativeAd the one on display, and after a
 * fill both point to the same ad.
 */
#include "ads/Native_AdsController.h"

#include "ads/CatchAdFailure.h"
#include "core/SceneAccess.h"
#include "platform/adsdk/AdLoader.h"
#include "platform/adsdk/UnifiedNativeAd.h"
#include "platform/render/Texture2D.h"

namespace tf {

void Native_AdsController::Awake() { adStatus = AdStatus::FirstCall; }

void Native_AdsController::OnEnable() {
    CatchAdFailure(
        [&] {
            SetShown(nativePanel, false);
            // A request still under way is left to finish, and its ad will fill the panel when it
            // arrives.
            if (adStatus != AdStatus::Progress) RequestNativeAd();
        },
        AdFailureLog::Info);
}

void Native_AdsController::RequestNativeAd() {
    if (nativeAd) {
        nativeAd->Destroy();
        nativeAd.reset();
    }
    adStatus = AdStatus::Progress;
    adLoader_ = AdLoader::Builder(nativeAdsID).ForUnifiedNativeAd().Build();
    // Both listeners are attached before LoadAd, so no outcome can arrive unheard.
    adLoader_->OnUnifiedNativeAdLoaded.AddListener(this, &Native_AdsController::HandleUnifiedNativeAdLoaded);
    adLoader_->OnAdFailedToLoad.AddListener(this, &Native_AdsController::HandleNativeAdFailedToLoad);
    adLoader_->LoadAd(AdRequest::Builder().Build());
}

void Native_AdsController::HandleUnifiedNativeAdLoaded(const UnifiedNativeAdEventArgs& args) {
    adStatus = AdStatus::Loaded;
    nativeAd = args.nativeAd;
    unifiedNativeAdLoaded = true;
}

void Native_AdsController::HandleNativeAdFailedToLoad(const AdFailedToLoadEventArgs&) { adStatus = AdStatus::Failed; }

void Native_AdsController::Update() {
    if (!unifiedNativeAdLoaded) return;
    unifiedNativeAdLoaded = false;
    ShowAd();
}

void Native_AdsController::ShowAd() {
    // The displayed ad is often the one RequestNativeAd has already destroyed, hence the test
    // before destroying it here.
    if (newNativeAd && !newNativeAd->destroyed()) newNativeAd->Destroy();
    newNativeAd = nativeAd;
    // Null when a new request dropped the ad between its arrival and this frame; the panel is then
    // left as it is.
    if (!newNativeAd) return;
    const auto images = newNativeAd->GetImageTextures();
    // An ad without images leaves the previous texture in place.
    if (!images.empty())
        if (ui::RawImage* image = mainImage.get()) image->texture = images.front();
    SetLabel(headline, newNativeAd->GetHeadlineText());
    SetLabel(text_btn, newNativeAd->GetCallToActionText());
    if (ui::Text* cta = text_btn.get())
        if (Transform* parent = cta->transform().parent())
            newNativeAd->RegisterCallToActionGameObject(parent->gameObject());
    if (ui::RawImage* logo = adChoice.get()) logo->texture = newNativeAd->GetAdChoicesLogoTexture();
    SetLabel(mainBodyText, newNativeAd->GetBodyText());
    SetShown(nativePanel, true);
}

} // namespace tf
