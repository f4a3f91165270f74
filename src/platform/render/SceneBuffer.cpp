#include "platform/render/SceneBuffer.h"

#include "platform/engine/Log.h"
#include "platform/render/GlContext.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace tf::gl {
namespace {
void Storage(unsigned rb, int samples, GLenum format, int w, int h) {
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
}

void Attach(unsigned fbo, unsigned color, unsigned depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("Scene framebuffer is incomplete");
}
} // namespace

SceneBuffer::~SceneBuffer() { Release(); }

void SceneBuffer::Release() {
    if (ContextAlive()) {
        unsigned fbos[] = {msaaFbo_, resolveFbo_};
        unsigned rbs[] = {msaaColor_, msaaDepth_, resolveColor_, resolveDepth_};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(4, rbs);
    }
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolveFbo_ = resolveColor_ = resolveDepth_ = 0;
    width_ = height_ = samples_ = 0;
}

unsigned SceneBuffer::Begin(int windowWidth, int windowHeight, float renderScale, int samples) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * renderScale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * renderScale)));
    offscreen_ = samples > 0 || w != windowWidth || h != windowHeight;
    if (!offscreen_) {
        if (width_) Release();
        width_ = windowWidth;
        height_ = windowHeight;
        return 0;
    }
    if (w != width_ || h != height_ || samples != samples_ || !resolveFbo_) {
        Release();
        glGenFramebuffers(1, &resolveFbo_);
        glGenRenderbuffers(1, &resolveColor_);
        glGenRenderbuffers(1, &resolveDepth_);
        Storage(resolveColor_, 0, GL_RGBA8, w, h);
        Storage(resolveDepth_, 0, GL_DEPTH_COMPONENT24, w, h);
        Attach(resolveFbo_, resolveColor_, resolveDepth_);
        if (samples > 0) {
            glGenFramebuffers(1, &msaaFbo_);
            glGenRenderbuffers(1, &msaaColor_);
            glGenRenderbuffers(1, &msaaDepth_);
            Storage(msaaColor_, samples, GL_RGBA8, w, h);
            Storage(msaaDepth_, samples, GL_DEPTH_COMPONENT24, w, h);
            Attach(msaaFbo_, msaaColor_, msaaDepth_);
        }
        width_ = w;
        height_ = h;
        samples_ = samples;
    }
    return samples_ > 0 ? msaaFbo_ : resolveFbo_;
}

void SceneBuffer::Present() {
    if (!offscreen_) return;
    glDisable(GL_SCISSOR_TEST);
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      width_ == windowWidth_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace tf::gl
