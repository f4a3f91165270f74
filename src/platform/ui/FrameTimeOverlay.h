#pragma once
// FrameTimeOverlay: the F3 read-out of frames per second, where a frame's milliseconds go (scripts, physics,
// rendering, the rest) and the draw calls; off until the player turns it on, the choice kept in the store.
#include "platform/engine/EngineModule.h"

#include <chrono>
#include <string>
#include <vector>

namespace tf {

class Engine;
class Gui;
class RenderSystem;

class FrameTimeOverlay : public EngineModule {
public:
    static constexpr const char* kStoreKey = "debug.frameTimes";
    // The figures are averages over this long, so they can be read.
    static constexpr double kWindowSeconds = 0.5;

    // What the read-out shows: one window's averages (milliseconds a frame).
    struct Figures {
        double fps = 0.0;
        double frameMs = 0.0;
        double scriptsMs = 0.0; // with the trigger and collision handlers
        double physicsMs = 0.0;
        double renderMs = 0.0;
        double otherMs = 0.0;
        int drawCalls = 0;
    };

    // renderer: where the drawing time and draw calls come from; none (headless) shows them as 0.
    FrameTimeOverlay(Engine& engine, const RenderSystem* renderer);
    ~FrameTimeOverlay() override;

    bool shown() const { return shown_; }
    // Shows or hides the read-out and saves the choice.
    void SetShown(bool shown);
    const Figures& figures() const { return figures_; }
    // The read-out's text, a line each.
    static std::vector<std::string> Lines(const Figures& figures);
    // Draws the read-out near the top of the screen while shown.
    void Draw(Gui& gui) const;

    void AfterUpdate() override;
    void FrameEnd() override;

private:
    using Clock = std::chrono::steady_clock;
    void StartWindow();

    Engine& engine_;
    const RenderSystem* renderer_;
    bool shown_ = false;
    bool ownsTimer_ = false; // the phase timer was switched on for the read-out
    Figures figures_;
    // The window being summed.
    Clock::time_point windowStart_;
    int frames_ = 0;
    double scripts_ = 0.0, physics_ = 0.0, frame_ = 0.0, render_ = 0.0;
    // Phase totals at the last frame's end.
    double lastScripts_ = 0.0, lastPhysics_ = 0.0, lastFrame_ = 0.0;
};

} // namespace tf
