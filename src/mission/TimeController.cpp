#include "mission/TimeController.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/LevelIntro.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

namespace tf {

void TimeController::Start() {
    if (const int* allowed = EntryAt(timeToCompleteLevels, PrefsManager::GetCurrentLevel() - 1, "timeToCompleteLevels"))
        timeToCompleteLevel = static_cast<float>(*allowed);
    if (PrefsManager::IsFreeDrive()) timeToCompleteLevel = static_cast<float>(timeForFreeCoin);
    isTimeOver = false;
    isGamePaused = false;
}

void TimeController::Update() {
    const float left = timeToCompleteLevel;
    const int minutes = static_cast<int>(std::abs(left) / 60.f);
    const int seconds = static_cast<int>(left) % 60;

    UIManagerObject* hud = UIManagerObject::instance.get();
    // Once the run has an ending on its way the clock stops: no time-up may follow a finish or a crash.
    const bool ended = hud && hud->EndingAsked();
    // The opening shot after the statement is not the player's time either.
    const bool opening = LevelIntro::running > 0;
    if (left >= 0.f && !isGamePaused && !ended && !opening) timeToCompleteLevel -= Time::deltaTime();

    if (timeToCompleteLevel < 0.f && !isTimeOver && !ended) {
        if (ui::Text* notice = TimeUptext.get()) {
            notice->gameObject()->SetActive(true);
            notice->text = "Time's Up You Are Late ";
        }
        if (hud) {
            if (PrefsManager::IsFreeDrive()) hud->ShowTimeUpAfter(2.f);
            else hud->ShowLevelFailAfter(2.f, "Time up!");
        }
        isTimeOver = true;
    }

    SetLabel(timecounterText, std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds));
}

void TimeController::starton_failtime() {
    timeToCompleteLevel = 10.f;
    isTimeOver = false;
    isGamePaused = false;
}

} // namespace tf
