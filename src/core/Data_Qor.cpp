/*
 * Turns a finished rewarded video into its payout by switching on the static AdType, which must
 * hold the right kind before RewardedAdWatched runs. Kinds 2 to 4 add coins, while 6 and 7 go out
 * through RewardHooks. Kind 4 also runs the registered handlers, after the coins are added.
 */
#include "core/Data_Qor.h"

#include "core/PrefsManager.h"
#include "core/RewardHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <utility>
#include <vector>

namespace tf {
namespace {

struct Registration {
    int id;
    Data_Qor::RewardedUser handler;
};

std::vector<Registration> g_rewardedUsers;
int g_nextRegistration = 1;

void RaiseRewardedUser() {
    // A handler may add or remove registrations; run the ones present when the event was raised.
    const std::vector<Registration> handlers = g_rewardedUsers;
    // The loop walks the copy, so a handler removed during the raise still runs this once.
    for (const Registration& r : handlers) r.handler();
}

} // namespace

void Data_Qor::Start() { engine().DontDestroyOnLoad(gameObject()); }

void Data_Qor::RewardedAdWatched() {
    Log::Info("Reward Received");
    switch (AdType) {
    case 2:
    case 3: PrefsManager::AddCoins(kVideoCoins); break;
    case 4:
        PrefsManager::AddCoins(kVideoCoins);
        RaiseRewardedUser();
        break;
    case 6: RewardHooks::StoreVideoWatched(); break;
    case 7: RewardHooks::LevelPayoutDoubled(); break;
    default: break;
    }
}

int Data_Qor::AddRewardedUser(RewardedUser handler) {
    const int id = g_nextRegistration++;
    // An empty handler uses up an id but is not stored, since calling an empty std::function
    // throws.
    if (handler) g_rewardedUsers.push_back({id, std::move(handler)});
    return id;
}

void Data_Qor::RemoveRewardedUser(int id) {
    std::erase_if(g_rewardedUsers, [id](const Registration& r) { return r.id == id; });
}

int Data_Qor::rewardedUserCount() { return static_cast<int>(g_rewardedUsers.size()); }

void Data_Qor::ResetStatics() {
    AdType = 0;
    g_rewardedUsers.clear();
    g_nextRegistration = 1;
}

} // namespace tf
