#pragma once
// Registers the demo scenes of the leftover scene scripts: 11 "train" (the train tutorial) and 12 "chase".
#include "platform/engine/SceneRegistry.h"

namespace tf::content {

inline constexpr int kTrainSceneIndex = 11;
inline constexpr int kChaseSceneIndex = 12;

void RegisterLeftoverScenes(SceneRegistry& registry);

} // namespace tf::content
