/*
 * Chooses which of two panels is visible when the object is enabled, going by the saved current
 * level. On levels that skip the choice, the saved tractor is passed to the vehicle screen as if
 * it had been picked.
 */
#include "frontend/LevelDecider.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/DogSelectionManager.h"
#include "platform/engine/Log.h"

namespace tf {

bool LevelDecider::SkipsTractorChoice(int level) {
    switch (level) {
    case 5:
    case 7:
    case 15:
    case 17:
    case 25:
    case 27: return true;
    default: return false;
    }
}

void LevelDecider::OnEnable() {
    SceneObject* tractors = ObjectAt(VehicleSel_VS_Machine, 0, "VehicleSel_VS_Machine");
    SceneObject* machines = ObjectAt(VehicleSel_VS_Machine, 1, "VehicleSel_VS_Machine");
    if (!SkipsTractorChoice(PrefsManager::GetCurrentLevel())) {
        SetShown(tractors, true);
        SetShown(machines, false);
        return;
    }
    // Only 0 and 1 are replayed; another saved value skips the event, yet the panels still switch.
    // They are set after the event, so this state has the last word.
    const int tractor = PrefsManager::GetTractor();
    if (tractor == 0 || tractor == 1) {
        if (DogSelectionManager* screen = DogSelectionManager::instance.get()) screen->Ps_PlayEvent(tractor);
        else Log::Error("LevelDecider without a vehicle screen: tractor choice not made");
    }
    SetShown(tractors, false);
    SetShown(machines, true);
}

} // namespace tf
