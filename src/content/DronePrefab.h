#pragma once
// Drone prefab: a quadcopter with its four engines, flight controller, path follower and obstacle avoidance,
// its gains tuned for the 0.02 s physics step.
#include "platform/math/Vector3.h"

namespace tf {
class Engine;
class SceneObject;
} // namespace tf

namespace tf::content {

// The layer the drone's collider sits on; obstacle sweeps and pointer rays leave it out.
inline constexpr int kDroneLayer = 2;
// The layer of the ground the drone flies over: pointer rays hit it, obstacle sweeps leave it out (else the
// drone would hold itself off every waypoint near the ground).
inline constexpr int kGroundLayer = 8;

// A drone at rest at position, heading along world forward. Its children: "centerOfMass", the engines
// "ForwardRightEngine", "ForwardLeftEngine", "BackRightEngine", "BackLeftEngine", and the look ("Frame", "Arm").
SceneObject* MakeDrone(Engine& engine, const Vector3& position);

} // namespace tf::content
