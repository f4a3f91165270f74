/*
 * Keeps a saved count of watched videos for each offer and turns a full count into coins.
 * ShowRewardedAd notes the offer in CurrentVideoNo, and WatchStatus later reads it to know which
 * offer to credit, so it has to run after ShowRewardedAd. Progress labels are redrawn from the
 * saved counters and balance labels from the saved coins.
 */
#include "frontend/StoreScript.h"

#include "core/Data_Qor.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/ScreenAdHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

namespace tf {
namespace {
// Reward kind that makes the router count the video for the store.
constexpr int kStoreVideoKind = 6;
} // namespace

std::string StoreScript::CounterKey(int offer) { return "GetWatchVideo" + std::to_string(offer); }

void StoreScript::Start() {
    ShowBalance();
    nextvideoNo = 1;
    instance = this;
    // nextvideoNo runs one ahead of i, because ShowProgress takes offer numbers that start at 1.
    for (size_t i = 0; i < numberOfvideo.size(); ++i) {
        ShowProgress(nextvideoNo);
        ++nextvideoNo;
    }
    for (size_t i = 0; i < reward.size(); ++i)
        if (i < rewardText.size()) SetLabel(rewardText[i], std::to_string(reward[i]));
}

// Redrawn every frame, so coins changed elsewhere show up without a notice to the store.
void StoreScript::Update() { ShowBalance(); }

void StoreScript::ShowRewardedAd(int offer) {
    CurrentVideoNo = offer;
    Data_Qor::AdType = kStoreVideoKind;
    ScreenAdHooks::ShowRewardedVideo();
}

void StoreScript::WatchStatus() {
    const int offer = CurrentVideoNo;
    const int* needed = EntryAt(numberOfvideo, offer - 1, "numberOfvideo");
    const int* coins = EntryAt(reward, offer - 1, "reward");
    // A missing entry in either list ends the call before the counter is touched.
    if (!needed || !coins) return;

    SettingsStore& store = engine().store();
    const std::string key = CounterKey(offer);
    int count = store.GetInt(key, 0) + 1;
    // With 5 videos needed and 4 saved, the count is saved as 5, the coins are paid and the
    // counter is saved again as 0.
    store.SetInt(key, count);
    Log::Info("Watch Status Called");
    // A count already past the need (the offer was made cheaper) pays too, instead of never paying again.
    if (count >= *needed) {
        PrefsManager::AddCoins(*coins);
        count = 0;
        store.SetInt(key, count);
    }
    ShowProgress(offer);
    ShowBalance();
}

void StoreScript::ShowProgress(int offer) {
    const int* needed = EntryAt(numberOfvideo, offer - 1, "numberOfvideo");
    const Ref<ui::Text>* label = EntryAt(watchvideoCount, offer - 1, "watchvideoCount");
    if (!needed || !label) return;
    SetLabel(*label, std::to_string(engine().store().GetInt(CounterKey(offer), 0)) + " / " + std::to_string(*needed));
}

void StoreScript::ShowBalance() {
    const std::string balance = std::to_string(PrefsManager::GetCoinsValue());
    SetLabel(money, balance);
    SetLabel(cashtext, balance);
}

} // namespace tf
