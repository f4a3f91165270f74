#pragma once
// The menu scene (build index 1): main menu with settings and store, mode and level lists, vehicle browser,
// tractor and machine choice, and the dialogs over them.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildMenuScene(Engine& engine);

} // namespace tf::content
