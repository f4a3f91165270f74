/*
 * Keeps a GL texture in each texture's GpuSlot and brings it up to date when it is asked for.
 * GlTexture::Get sends render textures to GlRenderTarget::Get and handles pictures itself: it
 * creates the object if the slot has none, uploads when the slot's revision differs from the
 * picture's, then applies filter and wrap settings. The slot owns the object, so returned ids and
 * pointers last only as long as it does. Both Get methods leave the texture bound on the active
 * unit.
 */
#include "platform/render/detail/GlTexture.h"

#include "platform/engine/Log.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/detail/GlContext.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

namespace tf::gl {
namespace {
// Pictures are stored top row first; GL's first row is the bottom one (v = 0), so rows are flipped.
void Upload(const Texture2D& image) {
    // Four bytes per pixel, with no padding between rows. With h = 4, row 0 of the copy comes from
    // row 3 of the picture.
    const int w = image.width(), h = image.height();
    const size_t row = static_cast<size_t>(w) * 4u;
    std::vector<std::uint8_t> flipped(image.pixels().size());
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(y) * row,
                    image.pixels().data() + static_cast<size_t>(h - 1 - y) * row, row);
    // Unpack alignment is context-wide state, so it is set here and not assumed. Under an
    // alignment of 8, a 3 pixel row of 12 bytes would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}
} // namespace

GlTexture::GlTexture() { glGenTextures(1, &id_); }

GlTexture::~GlTexture() {
    if (ContextAlive()) glDeleteTextures(1, &id_);
}

void GlTexture::ApplySampling(const Texture& tex, bool mipmaps) {
    const int filter = static_cast<int>(tex.filterMode), wrap = static_cast<int>(tex.wrapMode);
    // The settings go to the currently bound texture, so callers bind first. The mipmaps flag is
    // not part of this check; each kind of texture passes the same value every time.
    if (filter == filter_ && wrap == wrap_) return;
    const bool point = tex.filterMode == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint mode = tex.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    filter_ = filter;
    wrap_ = wrap;
}

unsigned GlTexture::Get(const Texture& tex) {
    if (const auto* rt = dynamic_cast<const RenderTexture*>(&tex)) {
        GlRenderTarget* target = GlRenderTarget::Get(*rt);
        return target ? target->id() : 0;
    }
    const auto* image = dynamic_cast<const Texture2D*>(&tex);
    if (!image || image->width() <= 0 || image->height() <= 0) return 0;
    GpuSlot& slot = tex.gpu();
    auto* gl = dynamic_cast<GlTexture*>(slot.resource.get());
    if (!gl) {
        slot.resource.reset(gl = new GlTexture());
        // Revision 0 means nothing is uploaded yet; a picture's own revision must differ from it
        // to be uploaded below.
        slot.revision = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gl->id_);
    if (slot.revision != image->revision()) {
        Upload(*image);
        slot.revision = image->revision();
    }
    gl->ApplySampling(tex, true);
    return gl->id_;
}

GlRenderTarget::GlRenderTarget(const RenderTexture& rt) : width_(rt.width()), height_(rt.height()) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and a mipmapped filter would make the texture incomplete.
    ApplySampling(rt, false);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    // A depth of 16 gets a 16-bit buffer, 24 or 32 a 24-bit one, and 0 none.
    if (rt.depth() > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, rt.depth() >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width_,
                              height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture " + rt.name + " framebuffer is incomplete");
    // Leaves the default framebuffer bound, so a caller drawing elsewhere must bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The colour texture is deleted by the base destructor, which runs after this one.
GlRenderTarget::~GlRenderTarget() {
    if (!ContextAlive()) return;
    glDeleteFramebuffers(1, &fbo_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

GlRenderTarget* GlRenderTarget::Get(const RenderTexture& rt) {
    GpuSlot& slot = rt.gpu();
    auto* gl = dynamic_cast<GlRenderTarget*>(slot.resource.get());
    if (!gl) slot.resource.reset(gl = new GlRenderTarget(rt));
    glBindTexture(GL_TEXTURE_2D, gl->id());
    gl->ApplySampling(rt, false);
    return gl;
}

} // namespace tf::gl
