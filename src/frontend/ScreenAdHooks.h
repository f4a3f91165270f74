#pragma once
// ScreenAdHooks: the rewarded-video requests the menu screens make of the ad layer.
// The ad adapters install the call; until they do, a request does nothing.
#include <functional>

namespace tf {

class ScreenAdHooks {
public:
    // Asks for a rewarded video (the store's offers, the not-enough-coins panel); returns at once, and the
    // reward, if any, arrives later through Data_Qor::RewardedAdWatched.
    static inline std::function<void()> showRewardedVideo;

    static void ShowRewardedVideo() {
        if (showRewardedVideo) showRewardedVideo();
    }
    static void Reset() { showRewardedVideo = nullptr; }
};

} // namespace tf
