#pragma once
// ChaseDemoScene: a thief runs between waypoints round a block on the navigation mesh while a police car
// waits for it at its hideout; a backup car heads for where it was first seen; arrows point at the thief and
// at the evidence it dropped.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildChaseDemoScene(Engine& engine);

} // namespace tf::content
