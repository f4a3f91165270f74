#pragma once
// RenderTexture: a colour picture with an optional depth buffer that a camera draws into.
#include "platform/render/Texture.h"

#include <string>

namespace tf {

class RenderTexture : public Texture {
public:
    // Sizes are clamped to 1..8192; depthBits 0 (none), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);

    std::string name;
    bool isPowerOfTwo = false;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depthBits_; }

    // The GPU storage is made when first drawn into or sampled; Create only marks it wanted.
    bool Create();
    // Frees the GPU storage; the texture can be created again.
    void Release();
    bool IsCreated() const { return created_; }

private:
    int width_;
    int height_;
    int depthBits_;
    bool created_ = false;
};

} // namespace tf
