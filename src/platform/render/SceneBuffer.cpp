#include "platform/render/SceneBuffer.h"

#include "platform/engine/Log.h"
#include "platform/render/FullScreenTriangle.h"
#include "platform/render/detail/GlContext.h"
#include "platform/render/detail/GlLimits.h"
#include "platform/render/detail/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tf::gl {
namespace {
// A rectangle over the whole view (a strip of four vertices) with 0..1 UVs: a CPU rasteriser copies a
// rectangle with a plain texture read by its fast path, where one large triangle takes the general one.
const char* kQuadVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 q = vec2((gl_VertexID & 1) != 0 ? 1.0 : -1.0, (gl_VertexID & 2) != 0 ? 1.0 : -1.0);
    vUV = q * 0.5 + 0.5;
    gl_Position = vec4(q, 0.0, 1.0);
}
)";

// Scales the picture onto the window.
const char* kPlainFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUV); }
)";

// Scales the picture onto the window with a fast approximate anti-aliasing pass that blurs along the edges it
// finds from the picture's brightness.
const char* kSmoothFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    // The edge test reads whole texels (no filtering): most pixels stop after these five reads.
    ivec2 size = textureSize(uScene, 0);
    ivec2 at = clamp(ivec2(vUV * vec2(size)), ivec2(1), size - 2);
    vec3 m = texelFetch(uScene, at, 0).rgb;
    vec3 nw = texelFetch(uScene, at + ivec2(-1, -1), 0).rgb;
    vec3 ne = texelFetch(uScene, at + ivec2(1, -1), 0).rgb;
    vec3 sw = texelFetch(uScene, at + ivec2(-1, 1), 0).rgb;
    vec3 se = texelFetch(uScene, at + ivec2(1, 1), 0).rgb;
    float lNW = Luma(nw), lNE = Luma(ne), lSW = Luma(sw), lSE = Luma(se), lM = Luma(m);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) { fragColor = vec4(m, 1.0); return; }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uScene, vUV - dir / 6.0).rgb + texture(uScene, vUV + dir / 6.0).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUV - dir * 0.5).rgb + texture(uScene, vUV + dir * 0.5).rgb);
    float lB = Luma(b);
    fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

std::unique_ptr<GlProgram> BuildPresent(const char* name, const char* vertex, const char* fragment) {
    std::unique_ptr<GlProgram> program = GlProgram::Build(name, vertex, fragment);
    if (program) {
        program->Use();
        program->Set(program->Uniform("uScene"), 0);
    }
    return program;
}
} // namespace

SceneBuffer::SceneBuffer() : plain_(BuildPresent("ScenePresent", kQuadVertex, kPlainFragment)), maxSide_(MaxFramebufferSide()) {
    glGenVertexArrays(1, &vao_);
}

SceneBuffer::~SceneBuffer() {
    Release();
    if (ContextAlive()) glDeleteVertexArrays(1, &vao_);
}

void SceneBuffer::Release() {
    if (ContextAlive()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void SceneBuffer::FitPicture(int windowWidth, int windowHeight, float renderScale, int maxSide, int& w, int& h) {
    const double scale = std::isfinite(renderScale) && renderScale > 0.f ? renderScale : 1.0;
    double fw = std::max(1.0, static_cast<double>(windowWidth) * scale);
    double fh = std::max(1.0, static_cast<double>(windowHeight) * scale);
    // One factor for both sides keeps the proportions; the picture is then stretched onto the window.
    double fit = std::min({1.0, maxSide / fw, maxSide / fh, std::sqrt(static_cast<double>(kMaxPixels) / (fw * fh))});
    w = std::clamp(static_cast<int>(std::floor(fw * fit)), 1, maxSide);
    h = std::clamp(static_cast<int>(std::floor(fh * fit)), 1, maxSide);
}

bool SceneBuffer::WholeMultiple(int windowWidth, int windowHeight, int w, int h) {
    if (w <= 0 || h <= 0 || windowWidth % w != 0 || windowHeight % h != 0) return false;
    const int times = windowWidth / w;
    return times >= 2 && windowHeight / h == times;
}

bool SceneBuffer::Make(int w, int h) {
    // Errors left from before would be taken for this allocation's.
    while (glGetError() != GL_NO_ERROR) {}
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Unsized, so that the driver keeps it in the window's own blue-first byte order and the copy onto the
    // window needs no reordering.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum error = glGetError();
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (error == GL_NO_ERROR && status == GL_FRAMEBUFFER_COMPLETE) {
        width_ = w;
        height_ = h;
        nearest_ = false;
        return true;
    }
    Release();
    return false;
}

unsigned SceneBuffer::Begin(int windowWidth, int windowHeight, float renderScale, bool antiAliasing) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    antiAliasing_ = antiAliasing;
    int w = 0, h = 0;
    FitPicture(windowWidth, windowHeight, renderScale, maxSide_, w, h);
    const bool failedBefore = w == failedWidth_ && h == failedHeight_;
    // The window has no depth buffer, so the scene is drawn here even at the window's own size.
    offscreen_ = plain_ && !failedBefore;
    if (offscreen_ && (w != width_ || h != height_ || !fbo_)) {
        Release();
        offscreen_ = Make(w, h);
        if (!offscreen_) {
            failedWidth_ = w;
            failedHeight_ = h;
            Log::Error("The scene picture of " + std::to_string(w) + " x " + std::to_string(h) +
                       " could not be made; drawing straight into the window");
        }
    }
    if (!offscreen_) {
        if (fbo_) Release();
        width_ = windowWidth;
        height_ = windowHeight;
        return 0;
    }
    // Blown up by a whole number, each texel simply covers a square of pixels: the same picture as a
    // filtered one but crisper, and a CPU rasteriser fills the window in half the time.
    const bool nearest = !antiAliasing && WholeMultiple(windowWidth, windowHeight, width_, height_);
    if (nearest != nearest_) {
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        nearest_ = nearest;
    }
    return fbo_;
}

GlProgram* SceneBuffer::PresentProgram() {
    if (!antiAliasing_) return plain_.get();
    // Built when first asked for: a CPU rasteriser never smooths, and each program costs start-up time there.
    if (!smooth_ && !smoothFailed_) {
        smooth_ = BuildPresent("ScenePresentSmooth", kFullScreenTriangleVertex, kSmoothFragment);
        smoothFailed_ = !smooth_;
    }
    return smooth_ ? smooth_.get() : plain_.get();
}

void SceneBuffer::Present() {
    if (!offscreen_) return;
    // A full-window pass of its own rather than a framebuffer blit: a CPU rasteriser compiles the blit's
    // programs anew in every process, where this one's come from the driver's shader cache.
    GlProgram* program = PresentProgram();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program->Use();
    if (program == smooth_.get())
        program->Set(program->Uniform("uTexel"),
                     Vector2{1.f / static_cast<float>(width_), 1.f / static_cast<float>(height_)});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    if (program == plain_.get()) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    else glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace tf::gl
