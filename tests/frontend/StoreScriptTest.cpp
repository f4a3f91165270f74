// The store's video offers: labels on the first frame, counting, payout and reset, the numbering that keeps
// progress across restarts, and the rewarded-video request of an offer button.
#include "frontend/StoreScript.h"
#include "common/EngineFixture.h"
#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "frontend/ScreenAdHooks.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

namespace tf::test {
namespace {

class Store : public EngineFixture {
protected:
    // A store with offers of 3 videos for 500 coins and 5 videos for 1200, opened and past its first frame.
    StoreScript* OpenStore() {
        SceneObject* panel = engine->CreateObject("StorePanel");
        panel->SetActive(false);
        auto* store = panel->AddComponent<StoreScript>();
        store->numberOfvideo = {3, 5};
        store->reward = {500, 1200};
        for (int i = 0; i < 2; ++i) {
            progress[i] = panel->CreateChild("Progress")->AddComponent<ui::Text>();
            coins[i] = panel->CreateChild("Coins")->AddComponent<ui::Text>();
            store->watchvideoCount.push_back(progress[i]);
            store->rewardText.push_back(coins[i]);
        }
        money = panel->CreateChild("Money")->AddComponent<ui::Text>();
        cash = panel->CreateChild("Cash")->AddComponent<ui::Text>();
        store->money = money;
        store->cashtext = cash;
        panel->SetActive(true);
        Step();
        return store;
    }
    // One video of the offer watched to the end, as the ad layer reports it.
    void Watch(StoreScript* store, int offer) {
        store->ShowRewardedAd(offer);
        Data_Qor::RewardedAdWatched();
    }

    ui::Text* progress[2] = {};
    ui::Text* coins[2] = {};
    ui::Text* money = nullptr;
    ui::Text* cash = nullptr;
};

TEST_F(Store, FirstFrameShowsEachOffersProgressAndCoins) {
    engine->store().SetInt(StoreScript::CounterKey(2), 4);
    PrefsManager::SetCoinsValue(70);
    StoreScript* store = OpenStore();
    EXPECT_EQ(StoreScript::instance.get(), store);
    EXPECT_EQ(progress[0]->text, "0 / 3");
    EXPECT_EQ(progress[1]->text, "4 / 5");
    EXPECT_EQ(coins[0]->text, "500");
    EXPECT_EQ(coins[1]->text, "1200");
    EXPECT_EQ(money->text, "70");
    EXPECT_EQ(store->CurrentVideoNo, 0);
}

TEST_F(Store, TheThirdVideoPaysTheOfferAndStartsItAgain) {
    int requests = 0;
    ScreenAdHooks::showRewardedVideo = [&] { ++requests; };
    StoreScript* store = OpenStore();
    Watch(store, 1);
    Watch(store, 1);
    EXPECT_EQ(progress[0]->text, "2 / 3");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    Watch(store, 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 500);
    EXPECT_EQ(progress[0]->text, "0 / 3");
    EXPECT_EQ(engine->store().GetInt(StoreScript::CounterKey(1), -1), 0);
    EXPECT_EQ(money->text, "500");
    EXPECT_EQ(cash->text, "500");
    EXPECT_EQ(progress[1]->text, "0 / 5") << "the other offer is untouched";
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(Log::Count("Watch Status Called"), 3);
    EXPECT_EQ(Data_Qor::AdType, 6);
}

TEST_F(Store, ProgressCountedBeforeARestartIsTheProgressShownAfterIt) {
    StoreScript* store = OpenStore();
    Watch(store, 2);
    Watch(store, 2);
    engine->Destroy(store->gameObject());
    Step();
    OpenStore();
    EXPECT_EQ(progress[1]->text, "2 / 5");
    EXPECT_EQ(progress[0]->text, "0 / 3");
}

TEST_F(Store, ACountAlreadyPastTheNeedPaysInsteadOfRisingForever) {
    engine->store().SetInt(StoreScript::CounterKey(1), 7); // the offer used to need more videos
    StoreScript* store = OpenStore();
    Watch(store, 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 500);
    EXPECT_EQ(progress[0]->text, "0 / 3");
}

TEST_F(Store, AVideoWithoutAKnownOfferCountsNothing) {
    StoreScript* store = OpenStore();
    Data_Qor::AdType = 6;
    Data_Qor::RewardedAdWatched(); // no offer button pressed since the store opened
    store->CurrentVideoNo = 9;
    store->WatchStatus();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_EQ(Log::Count("Watch Status Called"), 0);
    EXPECT_EQ(progress[0]->text, "0 / 3");
}

TEST_F(Store, AVideoFinishedAfterTheStoreClosedIsLost) {
    StoreScript* store = OpenStore();
    store->ShowRewardedAd(1);
    store->gameObject()->SetActive(false);
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(engine->store().GetInt(StoreScript::CounterKey(1), 0), 0);
}

} // namespace
} // namespace tf::test
