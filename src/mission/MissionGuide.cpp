/*
 * Passes events from the zone scripts on to the published guide, HUD and sound instances. Each
 * function fetches its instance at the time of the call and checks it, so callers need not know
 * whether one exists. Level records are found through the saved level number, not through the
 * guide's own currentLevel.
 */
#include "mission/MissionGuide.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "core/SoundManager.h"
#include "mission/LevelWiseTractors.h"
#include "mission/UIManagerObject.h"
#include "platform/physics/Rigidbody.h"

namespace tf {

PathsOfLevels* SavedLevelRecord() {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    return guide ? EntryAt(guide->pathsOfLevels, PrefsManager::GetCurrentLevel() - 1, "pathsOfLevels") : nullptr;
}

void CountWorkPatch() {
    if (PathsOfLevels* record = SavedLevelRecord()) record->ValOfPatch -= 1;
    // Told after the count is lowered, and told even when no record was found.
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->WorkingDone();
}

void ShowGuideStage(int stage) {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    if (!guide) return;
    guide->PathShowing(stage);
    guide->GuidingTextReplace(stage);
    // The chime plays only when a guide exists, because of the return above.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSounds(sound->stageChime);
}

void ShowObjectiveBox() {
    if (LevelWiseTractors* guide = LevelWiseTractors::instance.get()) SetShown(guide->levelInObjective, true);
}

void ShowFinishPoint(bool shown) {
    if (PathsOfLevels* record = SavedLevelRecord()) SetShown(record->FinishPoint, shown);
}

void ShowMarker(int marker, std::initializer_list<int> path) {
    PathsOfLevels* record = SavedLevelRecord();
    SceneObject* object = record ? ObjectAt(record->MachinesOfTractors, marker, "MachinesOfTractors") : nullptr;
    SetShown(object, true);
    // Each step starts from the object just shown: marker 0 with path {1, 1} shows marker 0, its
    // child 1, and child 1 of that child. Parents are switched on too, since a child of an
    // inactive object stays invisible.
    for (int child : path) {
        object = ChildAt(object, child);
        SetShown(object, true);
    }
}

void ShowFade() {
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowFadeInFadeOut();
}

void SetHeld(Rigidbody* body, bool held) {
    if (body) body->SetKinematic(held);
}

} // namespace tf
