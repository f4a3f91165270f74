#pragma once
// Farm prefabs: what every level stands on: the flat ground (on the ground layer) with its tracks, the hills,
// farm buildings, trees, meadow and the walls at the edge of the land.
namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;

SceneObject* MakeFarm(PrefabKit& kit, SceneObject* parent);

} // namespace tf::content
