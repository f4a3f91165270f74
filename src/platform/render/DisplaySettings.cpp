/*
 * Moves the display choices between the settings store, the live Screen and the configuration of a
 * new window. Load and Save share the same keys, with booleans stored as 0 or 1. Only the scales
 * are range-checked on loading.
 */
#include "platform/render/DisplaySettings.h"

#include "platform/render/Screen.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
float Clamped(float value, float def, float lo, float hi) {
    // NaN needs its own test because std::clamp would pass it through: its comparisons with both
    // bounds are false.
    return std::isnan(value) ? def : std::clamp(value, lo, hi);
}
} // namespace

DisplaySettings DisplaySettings::Load(const SettingsStore& store) {
    DisplaySettings s;
    s.fullScreen = store.GetInt(kFullScreenKey, s.fullScreen ? 1 : 0) != 0;
    s.vsync = store.GetInt(kVSyncKey, s.vsync ? 1 : 0) != 0;
    s.renderScale = Clamped(store.GetFloat(kRenderScaleKey, s.renderScale), s.renderScale, Screen::kMinRenderScale,
                            Screen::kMaxRenderScale);
    s.uiScale = Clamped(store.GetFloat(kUiScaleKey, s.uiScale), s.uiScale, Screen::kMinUiScale, Screen::kMaxUiScale);
    return s;
}

// The fallback of -1 marks an absent key, so a stored value of zero or less also counts as not
// set.
bool DisplaySettings::HasUiScale(const SettingsStore& store) { return store.GetFloat(kUiScaleKey, -1.f) > 0.f; }

float DisplaySettings::UiScaleFor(int width, int height, float dpi) {
    // Written as !(dpi > 0) so that a NaN density is caught too.
    if (width <= 0 || height <= 0 || !(dpi > 0.f)) return 1.f;
    // The shorter side in inches decides: buttons drawn for a 1280 x 720 canvas must stay a finger wide.
    const float inches = static_cast<float>(std::min(width, height)) / dpi;
    // A 1920 x 1080 display at 400 dpi is 2.7 inches on its short side and gets 1.5; at 96 dpi it
    // is 11.25 inches and gets 1.
    if (inches < 3.f) return 1.5f;
    if (inches < 5.f) return 1.25f;
    return 1.f;
}

DisplaySettings DisplaySettings::Current() {
    // Filled by position, so the order must match the field declarations; swapping the two
    // booleans would still compile.
    return {Screen::fullScreen(), Screen::vsync(), Screen::renderScale(), Screen::uiScale()};
}

void DisplaySettings::Save(SettingsStore& store) const {
    store.SetInt(kFullScreenKey, fullScreen ? 1 : 0);
    store.SetInt(kVSyncKey, vsync ? 1 : 0);
    store.SetFloat(kRenderScaleKey, renderScale);
    store.SetFloat(kUiScaleKey, uiScale);
}

void DisplaySettings::Apply() const {
    Screen::SetFullScreen(fullScreen);
    Screen::SetVSync(vsync);
    Screen::SetRenderScale(renderScale);
    Screen::SetUiScale(uiScale);
}

Window::Config DisplaySettings::WindowConfig() const {
    // The scales are not part of the window's configuration; they reach the Screen through
    // Apply().
    Window::Config config;
    config.fullScreen = fullScreen;
    config.vsync = vsync;
    return config;
}

} // namespace tf
