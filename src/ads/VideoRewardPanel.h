#pragma once
// VideoRewardPanel: a panel's own rewarded-video button: records the reward kind bound to the button and
// plays the video network's rewarded video, else AppLovin's; nothing is said when neither has one.
#include "platform/engine/Script.h"

namespace tf {

enum class VideoAdResult;

class VideoRewardPanel : public Script {
public:
    // The button action, bound with its reward kind.
    void RewardedAd(int AdType);
    void ShowRewardedAd(int AdType);
    // The video network's result: a finished video is paid.
    static void HandleShowResult(VideoAdResult result);
};

} // namespace tf
