/*
 * Counts two amounts up on their labels, one after the other, each time the panel is enabled.
 * OnEnable queues the amounts and schedules the stars and then the count; the coroutine works
 * through the queue, shows the buttons and stops game time.
 */
#include "mission/MoneyCounterAdd.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "platform/engine/Time.h"

#include <string>

namespace tf {

void MoneyCounterAdd::OnEnable() {
    addCointList.clear();
    addCointList.push_back(reward);
    addCointList.push_back(PrefsManager::GetCoinsValue());
    // The count waits in game time, so the clock has to run until AddCoins stops it at the end.
    Time::SetTimeScale(1.f);
    Invoke(&MoneyCounterAdd::ShowStars, 0.5f);
    Invoke(&MoneyCounterAdd::StartCounting, 3.f);
}

void MoneyCounterAdd::ShowStars() { SetShown(startsObj, true); }

void MoneyCounterAdd::StartCounting() { StartCoroutine(AddCoins()); }

Routine MoneyCounterAdd::AddCoins() {
    for (size_t i = 0; i < addCointList.size(); ++i) {
        const int entry = addCointList[i];
        // An amount without a label still runs through its steps, with an empty reference.
        const Ref<ui::Text> label = i < rewradMoneyText.size() ? rewradMoneyText[i] : Ref<ui::Text>();
        tempMoney = 0;
        const int steps = i == 0 ? 3 : 30;
        for (int n = 0; n < steps; ++n) {
            if (AudioSource* source = coinsSource.get()) source->PlayOneShot(coinsCountSound);
            tempMoney += entry / steps;
            SetLabel(label, std::to_string(tempMoney));
            co_await WaitForSeconds(rate);
        }
        // Integer division drops the remainder, so it is added here: 100 in 30 steps counts by 3
        // to 90, then jumps to 100.
        tempMoney += entry % steps;
        SetLabel(label, std::to_string(tempMoney));
        if (AudioSource* source = coinsSource.get()) source->Stop();
    }
    SetShown(AllButton, true);
    if (!rewradMoneyText.empty()) SetLabel(rewradMoneyText[0], std::to_string(reward));
    if (rewradMoneyText.size() > 1) SetLabel(rewradMoneyText[1], std::to_string(PrefsManager::GetCoinsValue()));
    addCointList.clear();
    Time::SetTimeScale(0.f);
}

} // namespace tf
