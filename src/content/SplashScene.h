#pragma once
// The splash scene (build index 0): title, loading progress, and the services kept across loads.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildSplashScene(Engine& engine);

} // namespace tf::content
