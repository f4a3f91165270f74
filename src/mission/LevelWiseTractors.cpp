/*
 * Prepares a run from the record of the current level: Start publishes the instance, fixes the
 * level index, shows the opening guide stage and then picks the vehicle and machines to show.
 * Later stage changes come in through PathShowing and GuidingTextReplace, which look the record up
 * again by that index. Free drive keeps the record but shows no path and swaps the text.
 */
#include "mission/LevelWiseTractors.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/HarvestLevels.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Log.h"

#include <string>

namespace tf {

void LevelWiseTractors::Start() {
    instance = this;
    PlowingScript::Done = false;
    // A run that ended before the planner was set down must not start the next one with the bushes cleared.
    MachinesTriggerObjects::Done = false;

    const int level = PrefsManager::GetCurrentLevel();
    // Level 1 gives index 0 and level 31 gives 30; from 32 on the index is 0. It has to be set
    // before the calls below, since CurrentRecord reads it.
    currentLevel = level >= 32 ? 0 : level - 1;
    Log::Info("Current level" + std::to_string(currentLevel));

    PathShowing(0);
    GuidingTextReplace(0);

    PathsOfLevels* record = CurrentRecord();
    if (!record) return;
    // All vehicles are hidden first, so that only the chosen one ends up shown.
    for (const Ref<SceneObject>& vehicle : record->Players) SetShown(vehicle, false);
    // IsHarvestLevel is given the level number, hence the + 1. Harvest levels choose between
    // vehicles 0 and 1 by the harvester setting, other levels use the player's selection.
    const int choice = IsHarvestLevel(currentLevel + 1) ? (PrefsManager::GetHarvestorPro() == 1 ? 1 : 0)
                                                        : PrefsManager::GetSelectedPlayerValue();
    SelectedVehicle = ObjectAt(record->Players, choice, "Players");
    SetShown(SelectedVehicle, true);

    // Flag i decides whether machine i is shown or hidden.
    for (size_t i = 0; i < record->arays.size(); ++i)
        SetShown(ObjectAt(record->MachinesOfTractors, static_cast<int>(i), "MachinesOfTractors"), record->arays[i]);
}

PathsOfLevels* LevelWiseTractors::CurrentRecord() { return EntryAt(pathsOfLevels, currentLevel, "pathsOfLevels"); }

void LevelWiseTractors::PathShowing(int value) {
    PathsOfLevels* record = CurrentRecord();
    if (!record) return;
    for (const Ref<SceneObject>& path : record->Paths) SetShown(path, false);
    if (!PrefsManager::IsFreeDrive()) SetShown(ObjectAt(record->Paths, value, "Paths"), true);
}

void LevelWiseTractors::GuidingTextReplace(int value) {
    PathsOfLevels* record = CurrentRecord();
    const std::string* line = record ? EntryAt(record->Guidlines, value, "Guidlines") : nullptr;
    // This comes before the free drive check, so a stage without a guide line leaves the text
    // unchanged there too.
    if (!line) return;
    // Kept in a local of the whole function because line may point at it until the last use below.
    const std::string free = PrefsManager::GetCoinMode() == 1 ? kCoinDriveGuide : kFreeDriveGuide;
    if (PrefsManager::IsFreeDrive()) line = &free;
    SetLabel(Guiding, *line);
    Transform* box = levelInObjective ? levelInObjective->transform().GetChild(0) : nullptr;
    Transform* holder = box ? box->GetChild(0) : nullptr;
    if (ui::Text* copy = holder ? holder->gameObject()->GetComponent<ui::Text>() : nullptr) copy->text = *line;
}

void LevelWiseTractors::WorkingFillerObjectShow() {
    UIManagerObject* hud = UIManagerObject::instance.get();
    PathsOfLevels* record = CurrentRecord();
    if (hud && record) SetShown(hud->WorkingFillerObject, record->WorkingFillerImage && !PrefsManager::IsFreeDrive());
}

} // namespace tf
