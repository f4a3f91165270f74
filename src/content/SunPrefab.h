#pragma once
// Sun prefab: the warm directional light the scenes are lit by.
#include "platform/math/Vector3.h"

namespace tf {
class Engine;
class SceneObject;
} // namespace tf

namespace tf::content {

// "Sun" under parent (or at the root), turned by eulerDegrees, with a slightly warm light of intensity 1.1;
// sets the sky, fog and ambient light of the afternoon it belongs to (fog itself stays as the scene has it).
SceneObject* MakeSun(Engine& engine, const Vector3& eulerDegrees, SceneObject* parent = nullptr);

} // namespace tf::content
