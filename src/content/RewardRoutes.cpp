#include "content/RewardRoutes.h"

#include "core/RewardHooks.h"
#include "frontend/StoreScript.h"
#include "mission/LevelCompleteScript.h"
#include "platform/engine/Engine.h"

namespace tf::content {

void InstallRewardRoutes() {
    // A reward that arrives after its screen closed is lost, as the player left the offer behind.
    RewardHooks::storeVideoWatched = [] {
        if (StoreScript* store = Engine::Get().FindObjectOfType<StoreScript>()) store->WatchStatus();
    };
    RewardHooks::levelPayoutDoubled = [] {
        if (LevelCompleteScript* panel = Engine::Get().FindObjectOfType<LevelCompleteScript>()) panel->DoubleCoins();
    };
}

} // namespace tf::content
