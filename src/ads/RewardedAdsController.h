#pragma once
// RewardedAdsController: the game's way to show a rewarded video: AdMob's first, then the video network's,
// then AppLovin's, and a message when none has one. It pays the video network's rewards itself.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

enum class VideoAdResult;

// Its object survives scene loads.
class RewardedAdsController : public Script {
public:
    // The first controller created.
    static inline Ref<RewardedAdsController> Instance;
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    // From the first network that has a video.
    void ShowRewardedAd();
    // AdMob's rewarded video only.
    void ShowRewarded();
    // The video network's result: pay a finished video, tell the player otherwise.
    static void HandleShowResult(VideoAdResult result);

protected:
    void Awake() override;
};

} // namespace tf
