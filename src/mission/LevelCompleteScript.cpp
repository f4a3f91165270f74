/*
 * Pays out and unlocks as soon as the panel is enabled, then leaves the scene through next or
 * replay. OnEnable works out Total, which DoubleCoins later reuses, so it must have run first. The
 * two buttons save the level number before loading a scene and pass their choice on through static
 * flags, which outlive the panel.
 */
#include "mission/LevelCompleteScript.h"

#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "core/SoundManager.h"
#include "mission/HudAdHooks.h"
#include "mission/LevelManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"

#include <string>

namespace tf {

void LevelCompleteScript::Start() { oneTimeInstantiate = false; }

void LevelCompleteScript::OnEnable() {
    const int level = PrefsManager::GetCurrentLevel();
    // Level 30 and above offer no next level.
    if (level >= 30) SetShown(nextbutton, false);

    LevelManger* manager = LevelManger::instance.get();
    if (!manager) {
        Log::Error("Level complete without a level manager: nothing paid");
        return;
    }
    // Levels count from 1 and the lists from 0, so level 7 reads entry 6. A missing entry pays 0.
    const int* levelReward = EntryAt(manager->reward, level - 1, "reward");
    const int* levelCoins = EntryAt(manager->LevelWiseCoins, level - 1, "LevelWiseCoins");
    reward = levelReward ? *levelReward : 0;
    FreeCoins = levelCoins ? *levelCoins : 0;
    SetLabel(rewardtext, std::to_string(reward));
    SetLabel(freecoin, std::to_string(FreeCoins));

    Total = Mathf::SaturatingAdd(reward, FreeCoins);
    SetLabel(allcoin, std::to_string(Total));
    PrefsManager::AddCoins(Total);

    const int cropMode = PrefsManager::GetLevelMode();
    // Only a level at or past the saved lock raises it, by one: with the lock at 5, finishing
    // level 5 makes it 6, while replaying level 3 changes nothing.
    if (cropMode >= 0 && cropMode <= 2 && level >= PrefsManager::GetLevelLocking())
        PrefsManager::SetLevelLocking(PrefsManager::GetLevelLocking() + 1);

    PlayEffect(&SoundManager::LevelComplete);
}

void LevelCompleteScript::NextButtonEvent() {
    SetShown(LOADING, true);
    PrefsManager::SetCurrentLevel(PrefsManager::GetCurrentLevel() + 1);
    PanelDecider = true;
    gameObject()->SetActive(false);
    engine().LoadScene(engine().activeSceneIndex() - 1);
    PlayEffect(&SoundManager::click);
    HudAdHooks::DestroyBanner();
}

void LevelCompleteScript::ReplayButtonEvent() {
    SetShown(LOADING, true);
    PrefsManager::SetCurrentLevel(PrefsManager::GetCurrentLevel());
    oneTimeInstantiate = true;
    gameObject()->SetActive(false);
    engine().LoadScene(engine().activeSceneIndex());
    PlayEffect(&SoundManager::click);
    HudAdHooks::DestroyBanner();
}

void LevelCompleteScript::DoubleCoins() {
    // OnEnable has already paid Total once, so the label shows twice the sum but only one more
    // Total is added: for 500, it shows 1000 and pays 500.
    SetLabel(allcoin, std::to_string(Mathf::SaturatingAdd(Total, Total)));
    PrefsManager::AddCoins(Total);
}

} // namespace tf
