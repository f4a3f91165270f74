#pragma once
// Renderer-side data (buffers, GPU textures) kept with the mesh or texture it was made from.
#include <cstdint>
#include <memory>

namespace tf {

// Base of what the GL renderer stores in a slot; its destructor frees the GPU objects.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

// One renderer resource and the revision of the data it was made from. Copies start empty: a copied
// mesh or texture gets its own GPU data.
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    std::uint64_t revision = 0;

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource.reset();
        revision = 0;
        return *this;
    }
};

} // namespace tf
