/*
 * Maps a level number to a constant record of PrefsManager functions, so callers can read and save
 * ownership or choice without knowing the machine. The returned pointers refer to static records
 * and must not be freed.
 */
#include "frontend/LevelMachine.h"

#include "core/PrefsManager.h"

namespace tf {
namespace {

// Field order matters: both setters have the same type, so swapping them would still compile but
// save ownership as choice.
constexpr LevelMachine kPlanner{"ground planner", &PrefsManager::GetGroundPlanner, &PrefsManager::SetGroundPlanner,
                                &PrefsManager::SetGroundPlannerPro};
constexpr LevelMachine kPlow{"plow", &PrefsManager::GetGroundPlow, &PrefsManager::SetGroundPlow,
                             &PrefsManager::SetGroundPlowPro};
constexpr LevelMachine kSeeder{"seeder", &PrefsManager::GetGroundSeeder, &PrefsManager::SetGroundSeeder,
                               &PrefsManager::SetGroundSeederPro};
constexpr LevelMachine kTanker{"water tanker", &PrefsManager::GetWaterTanker, &PrefsManager::SetWaterTanker,
                               &PrefsManager::SetWaterTankerPro};
constexpr LevelMachine kRobot{"robot", &PrefsManager::GetRobot, &PrefsManager::SetRobot, &PrefsManager::SetRobotPro};
constexpr LevelMachine kHarvester{"harvester", &PrefsManager::GetHarvestor, &PrefsManager::SetHarvestor,
                                  &PrefsManager::SetHarvestorPro};

} // namespace

const LevelMachine* MachineOfLevel(int level) {
    // Checked before the remainder, otherwise level 31 would give the planner.
    if (level < 1 || level > 30) return nullptr;
    // Level 12 leaves 2, the plow; level 30 leaves 0 and has no machine.
    switch (level % 10) {
    case 1: return &kPlanner;
    case 2: return &kPlow;
    case 3: return &kSeeder;
    case 4: return &kTanker;
    case 5: return &kRobot;
    case 7: return &kHarvester;
    default: return nullptr;
    }
}

} // namespace tf
