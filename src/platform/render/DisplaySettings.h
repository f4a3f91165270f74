#pragma once
// DisplaySettings: the player's display choices, kept in the settings store as "display.*" and applied to
// the Screen (the window follows at its next frame) and to the window that is opened at start.
#include "platform/render/Window.h"

#include <string>

namespace tf {

class SettingsStore;

struct DisplaySettings {
    static inline const std::string kFullScreenKey = "display.fullscreen"; // 1 borderless fullscreen, 0 window
    static inline const std::string kVSyncKey = "display.vsync";           // 1 on, 0 off
    static inline const std::string kRenderScaleKey = "display.renderscale";
    static inline const std::string kUiScaleKey = "display.uiscale";

    bool fullScreen = false;
    bool vsync = true;
    float renderScale = 1.f; // 0.5..1
    float uiScale = 1.f;     // 0.75..1.5

    // The saved choices; absent keys keep the defaults, scales out of range are clamped into it.
    static DisplaySettings Load(const SettingsStore& store);
    // Whether the store holds an interface size (none before the first start has picked one).
    static bool HasUiScale(const SettingsStore& store);
    // The interface size a first start picks for a display of width x height pixels at dpi dots per inch:
    // larger on a small screen (a handheld or phone), 1 on a desk screen or when the density is unknown.
    static float UiScaleFor(int width, int height, float dpi);
    // What the Screen holds now.
    static DisplaySettings Current();
    void Save(SettingsStore& store) const;
    // Makes these the Screen's.
    void Apply() const;
    // The window to open for these choices.
    Window::Config WindowConfig() const;
};

} // namespace tf
