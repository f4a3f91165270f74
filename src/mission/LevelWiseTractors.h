#pragma once
// LevelWiseTractors: the per-level guide; shows the run's vehicle and machines and switches guide stages.
#include "mission/PathsOfLevels.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tf {

class LevelWiseTractors : public Script {
public:
    // The gameplay scene's guide, published on its first frame.
    static inline Ref<LevelWiseTractors> instance;

    std::vector<PathsOfLevels> pathsOfLevels; // one record per level index
    Ref<ui::Text> Guiding;                    // guide text on the HUD
    Ref<SceneObject> levelInObjective;        // objective box; child 0 of its child 0 carries a copy of the text
    Ref<SceneObject> SelectedVehicle;         // the vehicle shown for this run
    int currentLevel = 0;                     // level index of this run

    // The record of this run's level; nullptr (logged) when the scene has none for it.
    PathsOfLevels* CurrentRecord();

    // Shows only the guide path of this stage (none in free drive, which has no task to point at).
    void PathShowing(int value);
    // Puts this stage's guide text on the HUD and in the objective box; free drive says what it is instead.
    void GuidingTextReplace(int value);
    // Shows the HUD's work bar holder when this level has a work bar (never in free drive), hides it otherwise.
    void WorkingFillerObjectShow();

    static constexpr const char* kFreeDriveGuide = "Free drive: roam the farm as you like until the clock runs out.";
    static constexpr const char* kCoinDriveGuide = "Free drive: pick up the coins round the farm before the clock "
                                                   "runs out.";

protected:
    void Start() override;
};

} // namespace tf
