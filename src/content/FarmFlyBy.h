#pragma once
// The fly-by over the farm that opens the first level of each crop: a camera flown from stop to stop over
// the navigation mesh of an air lane high above the land, from beyond the level's field over it and the
// machine stand down to where the driving camera takes over behind the vehicle.
namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;
struct LevelLayout;

// Levels whose first play opens with the fly-by: the first of each crop.
bool OpensWithFlyBy(int levelNumber);

// Builds the fly-by under the level's root: a director that plays it at the level's start in challenge play,
// and the hidden rig it shows. The flight ends followDistance behind the start pose at followHeight.
SceneObject* MakeFarmFlyBy(PrefabKit& kit, SceneObject* levelRoot, const LevelLayout& layout, float followDistance,
                           float followHeight);

} // namespace tf::content
