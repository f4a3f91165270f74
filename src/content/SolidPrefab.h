#pragma once
// Solid prefab: one drawn object of a generated mesh and a plain colour, the building block of the demo scenes.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>

namespace tf {
class Engine;
class Mesh;
class SceneObject;
} // namespace tf

namespace tf::content {

// An object at a local position under parent (or at the root) drawing mesh in a standard material of color.
SceneObject* MakeSolid(Engine& engine, std::string name, std::shared_ptr<Mesh> mesh, const Color& color,
                       const Vector3& localPosition, SceneObject* parent = nullptr);

} // namespace tf::content
