/*
 * Creates the child objects scenes are assembled from, each placed relative to its parent. The
 * drawing methods take their meshes and materials from MeshOf, MaterialOf and GlowOf, which look
 * in the kit's maps and create an entry on the first request. Results are handed out as shared
 * pointers, so a holder keeps its mesh or material alive after the kit is gone. The engine is held
 * by reference and must outlive the kit.
 */
#include "content/PrefabKit.h"

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/Shader.h"

namespace tf::content {

SceneObject* PrefabKit::Group(SceneObject* parent, std::string name, const Vector3& position, bool shown) {
    SceneObject* group = engine_.CreateObject(std::move(name), parent);
    group->transform().SetLocalPosition(position);
    group->SetActive(shown);
    return group;
}

// The group is made hidden before the particle system is added, so the effect is already inactive
// when it gets its component.
SceneObject* PrefabKit::Effect(SceneObject* parent, std::string name, const Vector3& position) {
    SceneObject* effect = Group(parent, std::move(name), position, false);
    effect->AddComponent<ParticleSystem>();
    return effect;
}

SceneObject* PrefabKit::Part(SceneObject* parent, std::string name, Shape shape, const Vector3& size,
                             const Color& color, const Vector3& position, const Vector3& eulerDegrees) {
    SceneObject* part = engine_.CreateObject(std::move(name), parent);
    part->transform().SetLocalPosition(position);
    if (eulerDegrees != Vector3::zero()) part->transform().SetLocalRotation(Quaternion::Euler(eulerDegrees));
    Look(part, shape, size, color);
    return part;
}

SceneObject* PrefabKit::Glow(SceneObject* parent, std::string name, Shape shape, const Vector3& size,
                             const Color& color, const Vector3& position) {
    SceneObject* part = engine_.CreateObject(std::move(name), parent);
    part->transform().SetLocalPosition(position);
    part->AddComponent<MeshFilter>(MeshOf(shape, size));
    auto* renderer = part->AddComponent<MeshRenderer>(GlowOf(color));
    renderer->castShadows = false;
    return part;
}

// The mesh comes from the caller and bypasses the kit's mesh map, so a caller placing the same
// model repeatedly should pass the same pointer to share it.
SceneObject* PrefabKit::Model(SceneObject* parent, std::string name, std::shared_ptr<Mesh> mesh, const Color& color,
                              const Vector3& position) {
    SceneObject* model = engine_.CreateObject(std::move(name), parent);
    model->transform().SetLocalPosition(position);
    model->AddComponent<MeshFilter>(std::move(mesh));
    model->AddComponent<MeshRenderer>(MaterialOf(color));
    return model;
}

MeshRenderer* PrefabKit::Look(SceneObject* object, Shape shape, const Vector3& size, const Color& color) {
    object->AddComponent<MeshFilter>(MeshOf(shape, size));
    return object->AddComponent<MeshRenderer>(MaterialOf(color));
}

SceneObject* PrefabKit::Zone(SceneObject* parent, std::string name, std::string tag, const Vector3& position,
                             const Vector3& size) {
    SceneObject* zone = engine_.CreateObject(std::move(name), parent);
    zone->tag = std::move(tag);
    zone->transform().SetLocalPosition(position);
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return zone;
}

// The collider gets the same size as the drawn box and sits on the same object, so position and
// rotation apply to both alike.
SceneObject* PrefabKit::Solid(SceneObject* parent, std::string name, const Vector3& position, const Vector3& size,
                              const Color& color, int layer, const Vector3& eulerDegrees) {
    SceneObject* solid = Part(parent, std::move(name), Shape::Box, size, color, position, eulerDegrees);
    solid->SetLayer(layer);
    solid->AddComponent<BoxCollider>()->SetSize(size);
    return solid;
}

std::shared_ptr<Material> PrefabKit::MaterialOf(const Color& color) {
    // Looking up a new colour inserts an empty pointer, which the next line fills through the
    // reference. The key is the exact four floats, alpha included, so colours that differ slightly
    // get separate materials. Changing a returned material recolours every part that shares it.
    auto& slot = materials_[{color.r, color.g, color.b, color.a}];
    if (!slot) slot = std::make_shared<Material>(color);
    return slot;
}

std::shared_ptr<Material> PrefabKit::GlowOf(const Color& color) {
    // Kept apart from materials_, since the same colour may be asked for both lit and unlit.
    auto& slot = glows_[{color.r, color.g, color.b, color.a}];
    if (!slot) {
        slot = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
        slot->SetColor(color);
    }
    return slot;
}

// Makes a new material on each call, so fading one overlay leaves the others as they are.
std::shared_ptr<Material> PrefabKit::Overlay(const Color& color) {
    auto material = std::make_shared<Material>(color);
    material->renderMode = RenderMode::Transparent;
    return material;
}

std::shared_ptr<Mesh> PrefabKit::MeshOf(Shape shape, const Vector3& size) {
    // The shape is part of the key because equal sizes give different meshes per shape. Round
    // shapes take x as a diameter and halve it: a cylinder of size (2, 3, 2) gets radius 1 and
    // height 3.
    auto& slot = meshes_[{static_cast<int>(shape), size.x, size.y, size.z}];
    if (slot) return slot;
    switch (shape) {
    case Shape::Box: slot = PrimitiveMeshes::Box(size); break;
    case Shape::Cylinder: slot = PrimitiveMeshes::Cylinder(size.x * 0.5f, size.y, 12); break;
    case Shape::Sphere: slot = PrimitiveMeshes::Sphere(size.x * 0.5f, 10, 6); break;
    case Shape::Cone: slot = PrimitiveMeshes::Cone(size.x * 0.5f, size.y, 10); break;
    case Shape::Capsule: slot = PrimitiveMeshes::Capsule(size.x * 0.5f, size.y, 10); break;
    }
    return slot;
}

} // namespace tf::content
