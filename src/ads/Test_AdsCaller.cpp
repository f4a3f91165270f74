/*
 * Gives each test button a direct call into one network, bypassing the placement rules, the
 * connectivity check and the priority order. Every call runs inside CatchAdFailure, so a standard
 * exception from a network ends up in the log and not in the button handler. If an ad is not
 * ready, the show buttons that test for it skip the show silently.
 */
#include "ads/Test_AdsCaller.h"

#include "ads/AdMob_Qor.h"
#include "ads/CatchAdFailure.h"
#include "ads/Native_AdsController.h"
#include "ads/RewardedAdsController.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/engine/Log.h"

namespace tf {

void Test_AdsCaller::NativeAdsCall() {
    CatchAdFailure([&] {
        // Calls the request directly, so it starts even while an earlier one is in progress, which
        // OnEnable would avoid.
        if (Native_AdsController* native = native_AdsController.get()) native->RequestNativeAd();
    });
}

void Test_AdsCaller::BannerRequest() { CatchAdFailure(&AdMob_Qor::RequestBanner); }

void Test_AdsCaller::ShowApplovineInterstitail() {
    CatchAdFailure([] {
        if (AppLovin::HasPreloadedInterstitial()) AppLovin::ShowInterstitial();
        // Requested whether or not an ad was shown: a first press with nothing ready still
        // prepares a later one.
        AppLovin::PreloadInterstitial();
    });
}

void Test_AdsCaller::ShowApplovinRewarded() {
    CatchAdFailure([] {
        if (AppLovin::IsIncentInterstitialReady()) AppLovin::ShowRewardedInterstitial();
        // As with the interstitial, a load follows every press.
        AppLovin::LoadRewardedInterstitial();
    });
}

void Test_AdsCaller::AdmobInterstial() {
    CatchAdFailure([] {
        if (AdMob_Qor::IsInterstitialReady()) AdMob_Qor::ShowInterstitial();
    });
}

void Test_AdsCaller::AdmobRewardedVideo() { CatchAdFailure(&AdMob_Qor::ShowRewardedAdmob); }

void Test_AdsCaller::ShowVideoNetworkAd() {
    CatchAdFailure([] {
        if (VideoAds::IsReady()) VideoAds::Show();
    });
}

void Test_AdsCaller::ShowVideoNetworkRewardedAd() {
    CatchAdFailure([] {
        // Uses the same placement as the game but its own result handler, so a finished video is
        // logged and not paid.
        if (VideoAds::IsReady(RewardedAdsController::kRewardedPlacement))
            VideoAds::Show(RewardedAdsController::kRewardedPlacement, ShowOptions{&Test_AdsCaller::HandleShowResult});
    });
}

void Test_AdsCaller::HandleShowResult(VideoAdResult result) {
    switch (result) {
    case VideoAdResult::Finished: Log::Info("The ad was successfully shown."); break;
    case VideoAdResult::Skipped: Log::Info("The ad was skipped before reaching the end."); break;
    case VideoAdResult::Failed: Log::Error("The ad failed to be shown."); break;
    }
}

} // namespace tf
