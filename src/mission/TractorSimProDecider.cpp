/*
 * On enable, maps the saved level to one machine in standard or pro form, or to one of two
 * tractors, and shows it.
 */
#include "mission/TractorSimProDecider.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"

namespace tf {

void TractorSimProDecider::OnEnable() {
    const int level = PrefsManager::GetCurrentLevel();
    const int digit = level % 10;
    // Levels 7, 17 and 27 show nothing here; last digits 6, 8, 9 and 0 reach the tractor choice
    // below.
    if (level < 1 || level > 30 || digit == 7) return;

    if (digit >= 1 && digit <= 5) {
        int (*const proChosen[])() = {PrefsManager::GetGroundPlannerPro, PrefsManager::GetGroundPlowPro,
                                      PrefsManager::GetGroundSeederPro, PrefsManager::GetWaterTankerPro,
                                      PrefsManager::GetRobotPro};
        SetShown(ObjectAt(Tractor, proChosen[digit - 1]() == 1 ? 1 : 0, "Tractor"), true);
        return;
    }
    SetShown(PrefsManager::GetSelectedPlayerValue() != 0 ? RedOne : YellowOne, true);
}

} // namespace tf
