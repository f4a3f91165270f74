#pragma once
// NitroBoostPrefab: the nitro boost effect of the vehicle camera: air streaks and a blue glow in front of the
// camera, and the camera pull-back that shows them while a boost runs.
namespace tf {
class CameraShake;
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;

// Adds the effect under the follow camera's object (which carries the vehicle package's follow camera).
CameraShake* MakeNitroBoost(PrefabKit& kit, SceneObject* followCamera);

} // namespace tf::content
