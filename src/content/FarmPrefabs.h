#pragma once
// Farm prefabs: what every level stands on: the ground (on the ground layer), the yard, the tracks, the
// farm buildings, trees and the walls at the edge of the land.
namespace tf {
class SceneObject;
}

namespace tf::content {

class PrefabKit;

SceneObject* MakeFarm(PrefabKit& kit, SceneObject* parent);

} // namespace tf::content
