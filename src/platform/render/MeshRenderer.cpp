/*
 * Ties a material and the object's MeshFilter mesh together for drawing. The material stays shared
 * until material() swaps in a private copy, and enabling or disabling adds or removes the renderer
 * in the list that All reads.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/EnabledList.h"
#include "platform/render/MeshFilter.h"

namespace tf {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    // The new material is shared again, so the next material() call makes a fresh copy.
    instanced_ = false;
}

Material& MeshRenderer::material() {
    if (!instanced_) {
        // The copy has its own property values but still points to the same shader and textures.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        instanced_ = true;
    }
    return *sharedMaterial_;
}

Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::worldBounds() const {
    const Mesh* m = mesh();
    const Vector3 origin = transform().position();
    if (!m) return Bounds{origin, Vector3::zero()};
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Bounds& b = m->bounds();
    Vector3 lo = toWorld.MultiplyPoint3x4(b.center), hi = lo;
    // The bits of i pick min or max per axis: 5 takes max x, min y, max z. Rotation can make any
    // corner the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                       (i & 4) ? b.max().z : b.min().z};
        Vector3 w = toWorld.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::vector<MeshRenderer*> MeshRenderer::All(const Engine& engine) { return EnabledList<MeshRenderer>::Of(engine); }

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }
MeshRenderer::~MeshRenderer() { EnabledList<MeshRenderer>::Remove(this); }

} // namespace tf
