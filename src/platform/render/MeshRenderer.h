#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with a material.
#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace tf {

class Engine;
class Mesh;

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : sharedMaterial_(std::move(material)) {}
    ~MeshRenderer() override;

    bool castShadows = true;
    bool receiveShadows = true;

    // The material as shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: on first use a copy of the shared one replaces it, so that changes
    // touch this renderer only.
    Material& material();

    // The mesh of this object's MeshFilter, or nullptr.
    Mesh* mesh() const;
    // World-space box around the mesh (transformed corners of its bounds).
    Bounds worldBounds() const;

    // Enabled renderers on active objects of the engine, in enable order.
    static std::vector<MeshRenderer*> All(const Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool instanced_ = false;
};

} // namespace tf
