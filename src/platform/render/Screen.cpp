/*
 * Holds the display settings in one process-wide record that the static accessors read and write
 * directly. The setters only store values and call neither the window nor the driver, so a change
 * shows only once other code reads it back. Nothing is locked, so calls from several threads need
 * ordering by the caller.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = false;
    bool vsync = true;
    bool vsyncSupported = true;
    float renderScale = 1.f;
    float uiScale = 1.f;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
ScreenState g_screen;

// NaN is turned away first because std::clamp would let it through: its comparisons are all false.
// Infinities end at a bound, and a render scale of 0.2 is stored as 0.5.
void SetClamped(float& target, float value, float lo, float hi) {
    if (!std::isnan(value)) target = std::clamp(value, lo, hi);
}
} // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
bool Screen::fullScreen() { return g_screen.fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { g_screen.fullScreen = fullScreen; }
bool Screen::vsync() { return g_screen.vsync; }
void Screen::SetVSync(bool on) { g_screen.vsync = on; }
bool Screen::vsyncSupported() { return g_screen.vsyncSupported; }
void Screen::SetVSyncSupported(bool supported) { g_screen.vsyncSupported = supported; }
float Screen::renderScale() { return g_screen.renderScale; }
void Screen::SetRenderScale(float scale) { SetClamped(g_screen.renderScale, scale, kMinRenderScale, kMaxRenderScale); }
float Screen::uiScale() { return g_screen.uiScale; }
void Screen::SetUiScale(float scale) { SetClamped(g_screen.uiScale, scale, kMinUiScale, kMaxUiScale); }
int Screen::sleepTimeout() { return g_screen.sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { g_screen.sleepTimeout = seconds; }

// The floor of 1 keeps width / height defined for callers, even for a 0 x 0 window.
void Screen::SetSize(int width, int height) {
    g_screen.width = std::max(width, 1);
    g_screen.height = std::max(height, 1);
}

// This also puts the size back to 1280 x 720 and vsyncSupported to true, until the next SetSize or
// SetVSyncSupported.
void Screen::ResetDefaults() { g_screen = {}; }

} // namespace tf
