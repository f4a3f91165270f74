#pragma once
// RewardHooks: the screens that pay the store-video and doubled-payout rewards, which sit above the reward router.
// Content installs the calls; until it does, those rewards do nothing.
#include <functional>

namespace tf {

class RewardHooks {
public:
    // Counts a watched video on the open store screen (reward kind 6).
    static inline std::function<void()> storeVideoWatched;
    // Doubles the payout of the open level-complete panel (reward kind 7).
    static inline std::function<void()> levelPayoutDoubled;

    static void StoreVideoWatched() {
        if (storeVideoWatched) storeVideoWatched();
    }
    static void LevelPayoutDoubled() {
        if (levelPayoutDoubled) levelPayoutDoubled();
    }
};

} // namespace tf
