#pragma once
// PathsOfLevels: one level's guide stages, vehicles, machines, finish point and work patch count, set in the scene.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

namespace tf {

struct PathsOfLevels {
    std::vector<Ref<SceneObject>> Paths;              // guide path of each guide stage
    std::vector<Ref<SceneObject>> Players;            // this level's vehicles by saved vehicle index
    std::vector<Ref<SceneObject>> MachinesOfTractors; // machines placed in the level
    std::vector<bool> arays;                          // whether each machine is shown at the start
    std::vector<std::string> Guidlines;               // guide text of each guide stage
    Ref<SceneObject> FinishPoint;                     // hidden until the task is done
    int ValOfPatch = 0;                               // work patches still to do
    int TotalPatch = 0;                               // work patches of the level
    bool WorkingFillerImage = false;                  // the level shows the work progress bar
};

} // namespace tf
