#pragma once
// SceneBuffer: where the screen cameras draw: an offscreen picture at the quality level's render scale, with
// its own depth buffer, that is then drawn onto the window, smoothing its edges when anti-aliasing is on.
// The picture is kept within what the driver can make and a memory budget; when it cannot be made at all,
// the cameras draw straight into the window (which has no depth buffer: nearer surfaces do not hide farther
// ones) rather than into a broken buffer.
#include <memory>

namespace tf::gl {

class GlProgram;

class SceneBuffer {
public:
    SceneBuffer();
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // Offscreen pictures hold at most this many pixels (colour and depth: 8 bytes each).
    static constexpr long long kMaxPixels = 32LL * 1024 * 1024;

    // Sets up for a window of this size; returns the framebuffer to draw the screen cameras into.
    unsigned Begin(int windowWidth, int windowHeight, float renderScale, bool antiAliasing);
    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the picture onto the window's framebuffer (nothing to do when drawn there directly).
    void Present();

    // The size of offscreen picture asked for a window of this size at this scale: within the driver's side
    // limit and kMaxPixels, in the window's proportions.
    static void FitPicture(int windowWidth, int windowHeight, float renderScale, int maxSide, int& w, int& h);

    // Whether the window is the picture enlarged by one whole number (2 or more) on both sides; the picture
    // is then drawn onto it unfiltered.
    static bool WholeMultiple(int windowWidth, int windowHeight, int w, int h);

private:
    void Release();
    // Makes the picture at w x h; false (and nothing held) when the driver cannot.
    bool Make(int w, int h);

    // The program that draws the picture onto the window this frame.
    GlProgram* PresentProgram();

    std::unique_ptr<GlProgram> plain_;  // scaling only
    std::unique_ptr<GlProgram> smooth_; // scaling with edge smoothing, made when first used
    bool smoothFailed_ = false;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    int maxSide_ = 0;
    // The picture size that could not be made: not tried again until another size is asked for.
    int failedWidth_ = 0, failedHeight_ = 0;
    bool offscreen_ = false;
    bool antiAliasing_ = false;
    bool nearest_ = false; // the picture is read unfiltered
};

} // namespace tf::gl
