// The reward router: what each reward kind pays, the rewarded-user event, and the kind kept after a reward.
#include "common/EngineFixture.h"
#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "core/RewardHooks.h"
#include "frontend/StoreScript.h"
#include "mission/LevelCompleteScript.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

#include <vector>

namespace tf::test {
namespace {

class DataQor : public EngineFixture {};

TEST_F(DataQor, EachKindPaysItsReward) {
    struct Case {
        int kind;
        int coins;
    };
    // Kinds 0, 1 and 5 pay no coins. Kinds 6 and 7 read 0 here because neither a store nor a level
    // complete panel is in the scene, and 42 stands for a kind the router does not know.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1000}, Case{3, 1000}, Case{4, 1000}, Case{5, 0}, Case{6, 0},
                         Case{7, 0}, Case{42, 0}}) {
        // Coins and log carry over from row to row, so both are cleared: kind 3 must read 1000 and
        // not the 2000 that would follow kind 2.
        PrefsManager::SetCoinsValue(0);
        Log::Clear();
        Data_Qor::AdType = c.kind;
        Data_Qor::RewardedAdWatched();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.coins) << "kind " << c.kind;
        EXPECT_EQ(Log::Count("Reward Received"), 1) << "kind " << c.kind;
        EXPECT_EQ(Data_Qor::AdType, c.kind) << "the kind is kept after a reward";
    }
}

TEST_F(DataQor, KindFourRaisesTheRewardedUserEventInOrder) {
    std::vector<int> calls;
    const int first = Data_Qor::AddRewardedUser([&] { calls.push_back(1); });
    Data_Qor::AddRewardedUser([&] { calls.push_back(2); });
    Data_Qor::AdType = 2;
    Data_Qor::RewardedAdWatched();
    EXPECT_TRUE(calls.empty()) << "only kind 4 raises the event";

    Data_Qor::AdType = 4;
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // 1000 for the kind 2 reward above and 1000 for kind 4, which pays as well as raising the
    // event.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2000);

    Data_Qor::RemoveRewardedUser(first);
    Data_Qor::RemoveRewardedUser(first); // not registered any more: nothing happens
    Data_Qor::RemoveRewardedUser(0);
    calls.clear();
    // AdType is still 4 from before, since a reward keeps the kind, so the event is raised again
    // without setting it.
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(DataQor, AHandlerMayRemoveItselfWhileTheEventRuns) {
    int runs = 0;
    int id = 0;
    // The handler captures id by reference because the id is known only once AddRewardedUser has
    // returned; a copy would hold 0 and remove nothing.
    id = Data_Qor::AddRewardedUser([&] {
        ++runs;
        Data_Qor::RemoveRewardedUser(id);
    });
    Data_Qor::AdType = 4;
    Data_Qor::RewardedAdWatched();
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Data_Qor::rewardedUserCount(), 0);
}

TEST_F(DataQor, StoreAndLevelCompleteKindsNeedTheirScreenOpen) {
    Data_Qor::AdType = 7;
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0) << "no level complete panel: nothing paid";

    SceneObject* panel = engine->CreateObject("LevelComplete");
    panel->SetActive(false);
    auto* complete = panel->AddComponent<LevelCompleteScript>();
    complete->Total = 150;
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0) << "a hidden panel is not asked";
    panel->SetActive(true); // pays nothing itself here: the scene has no level manager
    // Total is written again after activation, so the payout rests on a known figure whatever
    // enabling the panel did to it.
    complete->Total = 150;
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 150);

    Data_Qor::AdType = 6;
    Data_Qor::RewardedAdWatched(); // no store open: the video is lost
    SceneObject* storePanel = engine->CreateObject("Store");
    auto* store = storePanel->AddComponent<StoreScript>();
    store->numberOfvideo = {5};
    store->reward = {100};
    store->CurrentVideoNo = 1;
    Data_Qor::RewardedAdWatched();
    // The counter is 1 and not 2: the reward watched before the store existed is not credited
    // later. The key takes the same number as CurrentVideoNo.
    EXPECT_EQ(engine->store().GetInt(StoreScript::CounterKey(1), 0), 1);
}

TEST_F(DataQor, StoreAndPayoutKindsCallOnlyTheirOwnHook) {
    int store = 0;
    int payout = 0;
    // The hooks are static and hold references to this test's locals, so they must be cleared
    // before it returns.
    RewardHooks::storeVideoWatched = [&] { ++store; };
    RewardHooks::levelPayoutDoubled = [&] { ++payout; };
    for (int kind : {0, 2, 3, 4, 5, 6, 7, 42}) {
        Data_Qor::AdType = kind;
        Data_Qor::RewardedAdWatched();
    }
    // Each count is a total over the eight kinds, so a hook reached by a second kind would read 2.
    EXPECT_EQ(store, 1);
    EXPECT_EQ(payout, 1);

    RewardHooks::storeVideoWatched = nullptr;
    RewardHooks::levelPayoutDoubled = nullptr;
    // Kinds 2, 3 and 4 paid coins in the loop, so the balance starts over before the check without
    // hooks.
    PrefsManager::SetCoinsValue(0);
    Data_Qor::AdType = 6;
    Data_Qor::RewardedAdWatched();
    Data_Qor::AdType = 7;
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0) << "without hooks the two kinds pay nothing";
}

TEST_F(DataQor, TheRouterObjectSurvivesSceneLoads) {
    // Only scene 0 creates a router, so one found after scene 1 has loaded must have outlived the
    // change.
    engine->scenes().Register(0, "a", [](Engine& e) { e.CreateObject("Data_Qor")->AddComponent<Data_Qor>(); });
    engine->scenes().Register(1, "b", [](Engine&) {});
    engine->LoadScene(0);
    Step();
    engine->LoadScene(1);
    Step();
    EXPECT_NE(engine->FindObjectOfType<Data_Qor>(), nullptr);
}

} // namespace
} // namespace tf::test
