/*
 * Creates an object, places it relative to its parent and gives it a mesh and a renderer.
 */
#include "content/SolidPrefab.h"

#include "platform/engine/Engine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tf::content {

SceneObject* MakeSolid(Engine& engine, std::string name, std::shared_ptr<Mesh> mesh, const Color& color,
                       const Vector3& localPosition, SceneObject* parent) {
    SceneObject* o = engine.CreateObject(std::move(name), parent);
    o->transform().SetLocalPosition(localPosition);
    o->AddComponent<MeshFilter>(std::move(mesh));
    // A new material per call, so solids that share a mesh can differ in colour.
    o->AddComponent<MeshRenderer>(std::make_shared<Material>(color));
    return o;
}

} // namespace tf::content
