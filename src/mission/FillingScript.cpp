/*
 * Picks the bars to fill from the saved level, then advances them on game time. OnEnable empties
 * the matching bar and raises its flag, and Update moves only flagged bars. A level in neither set
 * raises no flag.
 */
#include "mission/FillingScript.h"

#include "core/PrefsManager.h"
#include "platform/engine/Time.h"

namespace tf {
namespace {

constexpr float kWashedAbove = 0.99f;

// Refuel levels, and the sale levels, whose station waits for the same bar.
bool FillsStation(int level) {
    for (int l : {6, 16, 26, 9, 19, 29})
        if (level == l) return true;
    return false;
}

bool FillsWashing(int level) { return level == 10 || level == 20 || level == 30; }

void Add(ui::Image& bar, float amount) { bar.SetFillAmount(bar.fillAmount() + amount); }

} // namespace

void FillingScript::OnEnable() {
    const int level = PrefsManager::GetCurrentLevel();
    if (FillsStation(level)) {
        if (ui::Image* bar = Filling.get()) bar->SetFillAmount(0.f);
        IsYes = true;
    }
    if (FillsWashing(level)) {
        if (ui::Image* bar = Washing.get()) bar->SetFillAmount(0.f);
        IsWash = true;
    }
}

void FillingScript::Update() {
    if (ui::Image* bar = Filling.get(); bar && IsYes) Add(*bar, Time::deltaTime() / kStationSeconds);
    if (ui::Image* bar = Washing.get(); bar && IsWash) {
        // Each frame adds its share of the whole: with 33 s to fill, a 0.033 s frame adds 0.001.
        Add(*bar, Time::deltaTime() / kWashSeconds);
        // Hidden just short of full, after about 32.7 s (0.99 of 33 s).
        if (bar->fillAmount() > kWashedAbove) bar->gameObject()->SetActive(false);
    }
}

} // namespace tf
