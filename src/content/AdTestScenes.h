#pragma once
// The two ad test scenes: panels standing for the main menu and selection screens, and for the pause,
// game-over and success screens, each carrying its ad placement, plus a panel of direct network calls.
#include "platform/engine/SceneRegistry.h"

namespace tf::content {

inline constexpr int kAdsTestScene = 20;
inline constexpr int kGamePlayTestScene = 21;

// Registers "AdsTest" and the scene its button opens by name, "GamePlayTest".
void RegisterAdTestScenes(SceneRegistry& registry);

} // namespace tf::content
