#pragma once
// Drone prefab: a quadcopter with its four engines, flight controller, path follower and obstacle avoidance,
// its gains tuned for the 0.02 s physics step.
#include "content/PrefabKit.h"
#include "platform/math/Vector3.h"

namespace tf {
class Engine;
class SceneObject;
} // namespace tf

namespace tf::content {

// The layer the drone's collider sits on; obstacle sweeps and pointer rays leave it out.
inline constexpr int kDroneLayer = 2;

// A drone at rest at position, heading along world forward. Its children: "centerOfMass", the engines
// "ForwardRightEngine", "ForwardLeftEngine", "BackRightEngine", "BackLeftEngine", and the look ("Frame", "Arm").
SceneObject* MakeDrone(Engine& engine, const Vector3& position);

} // namespace tf::content
