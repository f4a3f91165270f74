#pragma once
// What the zone scripts report to the per-level guide and the HUD: work patches, guide stages, the objective
// box, the finish point, machine markers and the fade. A call whose target the scene lacks does nothing.
#include "mission/PathsOfLevels.h"

#include <initializer_list>

namespace tf {

class Rigidbody;

// The guide's record of the saved level ("LEVEL" - 1), read afresh; nullptr (logged) when there is none.
PathsOfLevels* SavedLevelRecord();
// One work patch fewer to do, and the HUD's work bar redrawn.
void CountWorkPatch();
// Shows the guide path and text of a stage.
void ShowGuideStage(int stage);
void ShowObjectiveBox();
void ShowFinishPoint(bool shown);
// Shows machine marker `marker` of the saved level and, one level deeper each time, the children along path.
void ShowMarker(int marker, std::initializer_list<int> path);
// The HUD's short fade overlay.
void ShowFade();
// Holds a body still (kinematic) or lets it move again.
void SetHeld(Rigidbody* body, bool held);

} // namespace tf
