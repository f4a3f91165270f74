#pragma once
// Registers the game's scenes in build order: 0 splash, 1 menu, 2 gameplay, then the demo scenes.
#include "platform/engine/SceneRegistry.h"

namespace tf::content {

void RegisterGameScenes(SceneRegistry& registry);

} // namespace tf::content
