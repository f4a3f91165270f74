#pragma once
// DroneScene: the drone demonstration: ground with obstacles on a navigation mesh, the drone with its trailing
// and first-person cameras, and click-to-fly waypoints; build index 10, name "drone".
namespace tf {
class Engine;
class SceneRegistry;
} // namespace tf

namespace tf::content {

inline constexpr int kDroneSceneIndex = 10;

void BuildDroneScene(Engine& engine);
void RegisterDroneScene(SceneRegistry& registry);

} // namespace tf::content
