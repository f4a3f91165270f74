#pragma once
// SceneBuffer: where the screen cameras draw: the window itself, or an offscreen picture at the quality
// level's render scale that is then drawn onto the window, smoothing its edges when anti-aliasing is on.
#include <memory>

namespace tf::gl {

class GlProgram;

class SceneBuffer {
public:
    SceneBuffer();
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // Sets up for a window of this size; returns the framebuffer to draw the screen cameras into.
    unsigned Begin(int windowWidth, int windowHeight, float renderScale, bool antiAliasing);
    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the picture onto the window's framebuffer (nothing to do when drawn there directly).
    void Present();

private:
    void Release();

    std::unique_ptr<GlProgram> present_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool offscreen_ = false;
    bool antiAliasing_ = false;
};

} // namespace tf::gl
