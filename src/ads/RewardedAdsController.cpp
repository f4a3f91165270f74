/*
 * Publishes one controller and routes video requests from other screens to it through a hook. A
 * request goes to the first network that reports a video ready, in a fixed order, and ends in a
 * toast if none does. Results of the video network come back to HandleShowResult, while AppLovin's
 * approved rewards arrive as event texts in Lovin_Qor.
 */
#include "ads/RewardedAdsController.h"

#include "ads/AdMob_Qor.h"
#include "ads/CatchAdFailure.h"
#include "core/Data_Qor.h"
#include "frontend/ScreenAdHooks.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Toast.h"

namespace tf {

void RewardedAdsController::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    // A later controller neither replaces the first nor touches the hook.
    if (Instance) return;
    Instance = this;
    // The store's offers and the not-enough-coins panel ask here.
    ScreenAdHooks::showRewardedVideo = [] {
        if (RewardedAdsController* controller = Instance.get()) controller->ShowRewardedAd();
        else Log::Error("No rewarded video controller: the video request is dropped");
    };
}

void RewardedAdsController::ShowRewardedAd() {
    CatchAdFailure([] {
        // The pointer is tested first because there may be no rewarded ad object yet.
        if (AdMob_Qor::rewardedAd && AdMob_Qor::rewardedAd->IsLoaded()) {
            AdMob_Qor::ShowRewardedAdmob();
        } else if (VideoAds::IsReady(kRewardedPlacement)) {
            VideoAds::Show(kRewardedPlacement, ShowOptions{&RewardedAdsController::HandleShowResult});
        } else if (AppLovin::IsIncentInterstitialReady()) {
            AppLovin::ShowRewardedInterstitial();
        } else {
            ui::Toast::Show("Video ad not available at this time");
        }
    });
}

// No readiness test and no fallback to another network here.
void RewardedAdsController::ShowRewarded() { CatchAdFailure(&AdMob_Qor::ShowRewardedAdmob); }

void RewardedAdsController::HandleShowResult(VideoAdResult result) {
    switch (result) {
    case VideoAdResult::Finished:
        Log::Info("The ad was successfully shown.");
        // Only a finished video pays; a skipped or failed one just gets a message.
        Data_Qor::RewardedAdWatched();
        ui::Toast::Show("Reward hase added");
        break;
    case VideoAdResult::Skipped:
        Log::Info("The ad was skipped before reaching the end.");
        ui::Toast::Show("try again to get reward");
        break;
    case VideoAdResult::Failed:
        ui::Toast::Show("The ad failed to load");
        Log::Error("The ad failed to be shown.");
        break;
    }
}

} // namespace tf
