#pragma once
// SceneBuffer: where the screen cameras draw: the window itself, or an offscreen buffer at the quality
// level's render scale and anti-aliasing, scaled onto the window afterwards.
namespace tf::gl {

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // Sets up for a window of this size; returns the framebuffer to draw the screen cameras into.
    unsigned Begin(int windowWidth, int windowHeight, float renderScale, int samples);
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the picture onto the window's framebuffer (nothing to do when drawn there directly).
    void Present();

private:
    void Release();

    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool offscreen_ = false;
};

} // namespace tf::gl
