#pragma once
// Data_Qor: the reward router; every rewarded video watched to the end is paid here, by the reward kind.
#include "platform/engine/Script.h"

#include <functional>

namespace tf {

// Its object survives scene loads; the members the game uses are static and live for the whole process.
class Data_Qor : public Script {
public:
    // A handler of the rewarded-user event: no arguments, no result.
    using RewardedUser = std::function<void()>;

    // Reward kind of the next completed rewarded video (0 at launch). It keeps its value after a reward
    // until a screen sets another: 2, 3, 4 pay coins, 6 counts a store video, 7 doubles a level's payout.
    static inline int AdType = 0;
    // Coins of the plain video kinds 2, 3 and 4.
    static constexpr int kVideoCoins = 1000;

    // Pays the reward of the current kind.
    static void RewardedAdWatched();

    // Registers a handler of the event raised after a kind-4 reward; handlers run in registration order.
    // Returns the registration's id (never 0), which removes it again.
    static int AddRewardedUser(RewardedUser handler);
    // Removes a registration; an id that is not registered (or 0) does nothing.
    static void RemoveRewardedUser(int id);
    static int rewardedUserCount();

    // Back to the launch state: kind 0, no handlers.
    static void ResetStatics();

protected:
    void Start() override;
};

} // namespace tf
