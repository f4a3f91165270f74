#pragma once
// LevelBuilder: builds one level's root object from its table entry with the template of its task: the
// stands, field, stations and markers, the finish, the hazards, the guide paths of stages 0 to 4, the
// machine decider, the level's timer and its opening camera shot. The root is hidden; the level manager
// shows the one being played.
#include "content/LevelTable.h"
#include "mission/PathsOfLevels.h"

#include <array>
#include <vector>

namespace tf {
class SceneObject;
namespace ui {
class Text;
} // namespace ui
} // namespace tf

namespace tf::content {

class PrefabKit;

// The vehicles every level shares (the robots belong to their levels).
struct SharedVehicles {
    std::array<SceneObject*, 2> tractors{};   // by saved vehicle index: standard yellow, pro red
    std::array<SceneObject*, 2> harvesters{}; // standard, pro
};

// What the timer of each level shows and counts.
struct LevelClock {
    ui::Text* display = nullptr;
    ui::Text* lateNotice = nullptr;
    std::vector<int> allowances; // seconds per level index
};

// A built level: its root and what the scene's per-level lists take from it.
struct BuiltLevel {
    SceneObject* root = nullptr;
    SceneObject* startPose = nullptr;
    SceneObject* objectiveMarker = nullptr; // the harmless object of the level's one-step objective chain
    SceneObject* soldCrop = nullptr;        // sale levels: the pile shown when the crop is sold
    std::vector<SceneObject*> robots;       // spraying levels: standard and pro robot
    PathsOfLevels record;
};

BuiltLevel BuildLevel(PrefabKit& kit, SceneObject* parent, const LevelEntry& entry, const SharedVehicles& vehicles,
                      const LevelClock& clock);

} // namespace tf::content
