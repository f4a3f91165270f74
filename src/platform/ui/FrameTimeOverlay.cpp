/*
 * Measures where frame time goes and shows it as averages over short windows. FrameEnd adds each
 * frame's share of the phase timer's running totals to the window's sums and, once the window is
 * long enough, turns them into the figures that Draw prints. StartWindow takes the baselines those
 * shares are measured from, so it must run after the timer is switched on. The phase timer belongs
 * to the engine, and the overlay switches off only what it switched on itself.
 */
#include "platform/ui/FrameTimeOverlay.h"

#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"

#include <algorithm>
#include <cstdio>

namespace tf {
namespace {
double ScriptSeconds(const FramePhaseTimer& t) {
    return t.Seconds(FramePhase::Scripts) + t.Seconds(FramePhase::Triggers);
}

// Text beyond 63 characters would be cut off by snprintf.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
} // namespace

FrameTimeOverlay::FrameTimeOverlay(Engine& engine, const RenderSystem* renderer)
    : engine_(engine), renderer_(renderer) {
    if (engine_.store().GetInt(kStoreKey, 0) != 0) {
        shown_ = true;
        // A timer already running for another user is left alone, and ownsTimer_ stays false so
        // that hiding the overlay does not stop it.
        if (!engine_.phases().enabled()) {
            engine_.phases().SetEnabled(true);
            ownsTimer_ = true;
        }
    }
    StartWindow();
}

FrameTimeOverlay::~FrameTimeOverlay() {
    if (ownsTimer_) engine_.phases().SetEnabled(false);
}

void FrameTimeOverlay::SetShown(bool shown) {
    if (shown != shown_) {
        shown_ = shown;
        FramePhaseTimer& timer = engine_.phases();
        if (shown && !timer.enabled()) {
            timer.SetEnabled(true);
            ownsTimer_ = true;
        } else if (!shown && ownsTimer_) {
            timer.SetEnabled(false);
            ownsTimer_ = false;
        }
        // Clears the averages of the last showing, so the read-out starts from zeros until a new
        // window completes.
        figures_ = {};
        StartWindow();
    }
    engine_.store().SetInt(kStoreKey, shown ? 1 : 0);
}

void FrameTimeOverlay::StartWindow() {
    windowStart_ = Clock::now();
    frames_ = 0;
    scripts_ = physics_ = frame_ = render_ = 0.0;
    const FramePhaseTimer& t = engine_.phases();
    lastScripts_ = ScriptSeconds(t);
    lastPhysics_ = t.Seconds(FramePhase::Physics);
    lastFrame_ = t.FrameSeconds();
}

void FrameTimeOverlay::AfterUpdate() {
    if (Input::GetKeyDown(KeyCode::F3)) SetShown(!shown_);
}

void FrameTimeOverlay::FrameEnd() {
    if (!shown_) return;
    const FramePhaseTimer& t = engine_.phases();
    const double scripts = ScriptSeconds(t), physics = t.Seconds(FramePhase::Physics), frame = t.FrameSeconds();
    // The timer gives running totals, so a frame's share is the difference from the last frame's
    // end. The renderer's seconds are added as they are.
    scripts_ += scripts - lastScripts_;
    physics_ += physics - lastPhysics_;
    frame_ += frame - lastFrame_;
    render_ += renderer_ ? renderer_->renderSeconds() : 0.0;
    lastScripts_ = scripts;
    lastPhysics_ = physics;
    lastFrame_ = frame;
    ++frames_;
    const double elapsed = std::chrono::duration<double>(Clock::now() - windowStart_).count();
    if (elapsed < kWindowSeconds) return;
    // frames_ is at least 1 here. With 30 frames in 0.5 s and frame_ at 0.48 s, perFrame is 33.33,
    // giving 60 fps and 16 ms a frame.
    const double perFrame = 1000.0 / frames_;
    figures_.fps = frames_ / elapsed;
    figures_.frameMs = frame_ * perFrame;
    figures_.scriptsMs = scripts_ * perFrame;
    figures_.physicsMs = physics_ * perFrame;
    figures_.renderMs = render_ * perFrame;
    // A 16 ms frame with 4 of scripts, 3 of physics and 5 of rendering leaves 4; the clamp stops
    // separately measured parts from giving a negative rest.
    figures_.otherMs = std::max(0.0, figures_.frameMs - figures_.scriptsMs - figures_.physicsMs - figures_.renderMs);
    // The count read at the window's last frame, not an average.
    figures_.drawCalls = renderer_ ? renderer_->drawCalls() : 0;
    // The last totals stay as they are, because the next frame is still measured from them.
    windowStart_ = Clock::now();
    frames_ = 0;
    scripts_ = physics_ = frame_ = render_ = 0.0;
}

std::vector<std::string> FrameTimeOverlay::Lines(const Figures& f) {
    return {
        Format("%.0f fps", f.fps),
        Format("frame %.2f ms", f.frameMs),
        Format("scripts %.2f ms", f.scriptsMs),
        Format("physics %.2f ms", f.physicsMs),
        Format("rendering %.2f ms", f.renderMs),
        Format("rest %.2f ms", f.otherMs),
        std::to_string(f.drawCalls) + " draw calls",
    };
}

void FrameTimeOverlay::Draw(Gui& gui) const {
    if (!shown_) return;
    const std::vector<std::string> lines = Lines(figures_);
    constexpr float kLine = 18.f, kPad = 6.f, kWidth = 170.f, kTop = 4.f;
    // Right of the top centre: the sky there is clear of the HUD's boxes and buttons.
    const float left = static_cast<float>(Screen::width()) * 0.5f + 40.f;
    // Seven lines give 12 + 126 = 138 pixels.
    const float height = kPad * 2.f + kLine * static_cast<float>(lines.size());
    gui.Box({left, kTop, kWidth, height}, "");
    static const GuiStyle style{15, MenuPalette::title};
    for (size_t i = 0; i < lines.size(); ++i)
        gui.Label({left + kPad, kTop + kPad + kLine * static_cast<float>(i), kWidth - kPad * 2.f, kLine}, lines[i],
                  &style);
}

} // namespace tf
