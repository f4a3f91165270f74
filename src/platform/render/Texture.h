#pragma once
// Texture: base of every picture the renderer can sample (decoded images, render textures).
#include "platform/render/GpuResource.h"

#include <cstdint>

namespace tf {

// How a texture is sampled between texels.
enum class FilterMode { Point, Bilinear };
// What lies outside the 0..1 UV range: the picture again, or its edge.
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Renderer data made from this texture; only the renderer touches it.
    GpuSlot& gpu() const { return gpu_; }

private:
    mutable GpuSlot gpu_;
};

} // namespace tf
