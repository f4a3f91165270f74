#include "platform/render/DisplaySettings.h"

#include "platform/render/Screen.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
float Clamped(float value, float def, float lo, float hi) { return std::isnan(value) ? def : std::clamp(value, lo, hi); }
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

DisplaySettings DisplaySettings::Current() {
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
    Window::Config config;
    config.fullScreen = fullScreen;
    config.vsync = vsync;
    return config;
}

} // namespace tf
