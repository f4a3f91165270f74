/*
 * Matches one level button to the saved progress each time it is enabled.
 */
#include "frontend/LevelLockingCheck.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/ChildObjects.h"
#include "platform/ui/Button.h"

namespace tf {

void LevelLockingCheck::OnEnable() {
    LockingValue = PrefsManager::GetLevelLocking();
    SetShown(completedMark, LockingValue > ID);
    // With 4 saved, buttons 1 to 3 get the mark, 4 opens without one, and 5 keeps its scene state.
    if (LockingValue < ID) return;
    SetChildShown(gameObject(), 2, false);
    if (auto* button = GetComponent<ui::Button>()) {
        button->interactable = true;
        button->SetEnabled(true);
    }
}

} // namespace tf
