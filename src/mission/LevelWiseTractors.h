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

    // Shows only the guide path of this stage.
    void PathShowing(int value);
    // Puts this stage's guide text on the HUD and in the objective box.
    void GuidingTextReplace(int value);
    // Shows the HUD's work bar holder when this level has a work bar, hides it otherwise.
    void WorkingFillerObjectShow();

protected:
    void Start() override;
};

} // namespace tf
