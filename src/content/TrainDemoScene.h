#pragma once
// TrainDemoScene: a train on a spline line with a junction onto a branch, driven from a HUD (speed and junction
// sliders, brake, release, horn and camera buttons), with the hand hints of the tutorial on a first run.
namespace tf {
class Engine;
} // namespace tf

namespace tf::content {

void BuildTrainDemoScene(Engine& engine);

} // namespace tf::content
