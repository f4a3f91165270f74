#pragma once
// GlTexture: GPU copies of textures: decoded pictures (uploaded, refreshed when their pixels change) and
// render textures (a framebuffer with a colour texture and an optional depth buffer).
#include "platform/render/GpuResource.h"

namespace tf {
class RenderTexture;
class Texture;
} // namespace tf

namespace tf::gl {

class GlTexture : public GpuResource {
public:
    // The GL texture to sample for tex, made or refreshed as needed; 0 for a kind the renderer cannot draw.
    static unsigned Get(const Texture& tex);
    ~GlTexture() override;

    unsigned id() const { return id_; }

protected:
    GlTexture();
    void ApplySampling(const Texture& tex, bool mipmaps);
    unsigned id_ = 0;
    int filter_ = -1;
    int wrap_ = -1;
};

// A render texture's framebuffer; its colour texture is the GlTexture id.
class GlRenderTarget : public GlTexture {
public:
    static GlRenderTarget* Get(const RenderTexture& rt);
    ~GlRenderTarget() override;

    unsigned framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GlRenderTarget(const RenderTexture& rt);
    unsigned fbo_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace tf::gl
