/*
 * Instantiates the template of the saved level when the scene starts. The level number is
 * corrected before the spawn reads it, and both entry paths end in the same spawn.
 */
#include "mission/LevelSpawningManager.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/LevelCompleteScript.h"
#include "platform/math/Quaternion.h"

namespace tf {

void LevelSpawningManager::Start() {
    // The wrapped number is stored, so later readers of the setting also see 1.
    if (PrefsManager::GetCurrentLevel() >= 20) PrefsManager::SetCurrentLevel(1);
    if (LevelCompleteScript::oneTimeInstantiate) Replay();
    else CreateLevel();
}

void LevelSpawningManager::Replay() { SpawnSavedLevel(); }

void LevelSpawningManager::CreateLevel() { SpawnSavedLevel(); }

void LevelSpawningManager::SpawnSavedLevel() {
    // Levels count from 1 and templates from 0: level 5 builds entry 4.
    const Prefab* level = EntryAt(levels, PrefsManager::GetCurrentLevel() - 1, "levels");
    if (level && *level) engine().Instantiate(*level, Vector3(), Quaternion::identity());
}

} // namespace tf
