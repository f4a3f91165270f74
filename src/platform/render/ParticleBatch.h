#pragma once
// ParticleBatch: moves every particle system of the scene once a frame and draws all their particles as
// camera-facing billboards in one mesh, so the whole scene's effects cost one draw call.
#include "platform/engine/Script.h"

#include <memory>

namespace tf {

class Material;
class Mesh;
class MeshRenderer;

class ParticleBatch : public Script {
public:
    // Most billboards drawn in one frame, whatever the emitters ask for.
    static constexpr int kMaxBillboards = 768;
    static constexpr const char* kShaderName = "Particles/Billboard";

    ParticleBatch();
    ~ParticleBatch() override;

    // The scene's batch, made (with its own object) on first use.
    static ParticleBatch& Ensure(Engine& engine);
    // The material every particle is drawn with (vertex colours carry each particle's tint).
    static std::shared_ptr<Material> SharedMaterial();

    // Billboards in the mesh after the last frame.
    int billboardCount() const { return billboards_; }
    const Mesh& mesh() const { return *mesh_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Mesh> mesh_;
    MeshRenderer* renderer_ = nullptr;
    int billboards_ = 0;
};

} // namespace tf
