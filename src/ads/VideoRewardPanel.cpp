/*
 * Stores the reward kind, then tries the video network and after it AppLovin. Only the video
 * network reports to HandleShowResult, which pays a finished video; an approved AppLovin reward is
 * handled by Lovin_Qor.
 */
#include "ads/VideoRewardPanel.h"

#include "ads/CatchAdFailure.h"
#include "ads/RewardedAdsController.h"
#include "core/Data_Qor.h"
#include "platform/adsdk/AppLovin.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/engine/Log.h"

namespace tf {

void VideoRewardPanel::RewardedAd(int AdType) { ShowRewardedAd(AdType); }

void VideoRewardPanel::ShowRewardedAd(int AdType) {
    // Stored before the show because the result callback receives only the outcome, not the kind.
    // It is stored even when no network has a video.
    Data_Qor::AdType = AdType;
    CatchAdFailure([] {
        if (VideoAds::IsReady(RewardedAdsController::kRewardedPlacement))
            VideoAds::Show(RewardedAdsController::kRewardedPlacement, ShowOptions{&VideoRewardPanel::HandleShowResult});
        else if (AppLovin::IsIncentInterstitialReady()) AppLovin::ShowRewardedInterstitial();
    });
}

void VideoRewardPanel::HandleShowResult(VideoAdResult result) {
    switch (result) {
    case VideoAdResult::Finished:
        Log::Info("The ad was successfully shown.");
        Data_Qor::RewardedAdWatched();
        break;
    case VideoAdResult::Skipped: Log::Info("The ad was skipped before reaching the end."); break;
    case VideoAdResult::Failed: Log::Error("The ad failed to be shown."); break;
    }
}

} // namespace tf
