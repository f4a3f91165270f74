/*
 * Saves a level number and loads gameplay as two separate steps, so SetLevelValue must come before
 * LoadGamePlay.
 */
#include "frontend/LevelSelectionManager.h"

#include "core/PrefsManager.h"
#include "platform/engine/Engine.h"

namespace tf {

void LevelSelectionManager::SetLevelValue(int level) { PrefsManager::SetCurrentLevel(level); }

void LevelSelectionManager::LoadGamePlay() { engine().LoadScene(kGameplayScene); }

} // namespace tf
