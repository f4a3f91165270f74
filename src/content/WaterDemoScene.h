#pragma once
// The water demonstration scene: a reflecting pond among farm buildings and trees, the water panel, and a
// camera moved with the keys; reached with --scene water.
#include "platform/engine/SceneRegistry.h"

namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

inline constexpr int kWaterSceneIndex = 13;

void BuildWaterDemoScene(Engine& engine);
void RegisterWaterDemoScene(SceneRegistry& registry);

} // namespace tf::content
