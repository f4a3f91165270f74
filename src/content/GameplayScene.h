#pragma once
// The gameplay scene (build index 2): the farm with its thirty levels, the shared vehicles, the level
// manager, guide and objective chain, the follow camera and the HUD. It plays the saved level in the saved
// mode; free drive plays the same layout on the free-drive clock, with the coins of the coin variant.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildGameplayScene(Engine& engine);

} // namespace tf::content
