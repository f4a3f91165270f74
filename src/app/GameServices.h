#pragma once
// The services an engine needs to run the game, shared by the runner and the benchmarks.
namespace tf {
class Engine;
class RenderSystem;
} // namespace tf

namespace tf::app {

// Input, game pad and pointer modules, the game's scenes, and the saved display choices applied.
void AddGameServices(Engine& engine);
// What a run without a window adds: a sound system with no device (nothing is synthesised) and the scripts'
// OnGUI run against a recording interface.
void AddHeadlessServices(Engine& engine);
// Opens the game window on engine (fullscreen and v-sync as the Screen holds them) with its input, interface
// and sound device; nullptr when the window cannot open (logged).
RenderSystem* OpenGameWindow(Engine& engine);

} // namespace tf::app
