#pragma once
// Screen: the window's size in pixels, fullscreen, v-sync, render and interface scale, and how soon the
// display may sleep.
namespace tf {

// Values of the sleep time-out besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kMinRenderScale = 0.5f;
    static constexpr float kMaxRenderScale = 1.f;
    static constexpr float kMinUiScale = 0.75f;
    static constexpr float kMaxUiScale = 1.5f;

    // Drawable size in pixels (1280 x 720 without a window).
    static int width();
    static int height();
    static bool fullScreen();
    // Asks the window to enter or leave fullscreen (borderless, at the desktop's resolution); takes effect
    // at the next drawn frame.
    static void SetFullScreen(bool fullScreen);
    // Frames wait for the display's refresh; takes effect at the next drawn frame.
    static bool vsync();
    static void SetVSync(bool on);
    // False once the driver refused v-sync (the window then reports it off); true until then.
    static bool vsyncSupported();
    static void SetVSyncSupported(bool supported);
    // Share of the window size the 3D scene is drawn at before it is scaled up (the interface is drawn at
    // full size); clamped to 0.5..1, a value that is not a number keeps the old one.
    static float renderScale();
    static void SetRenderScale(float scale);
    // Size factor of the interface (canvas layouts, their drawing and their hit tests); clamped to 0.75..1.5,
    // a value that is not a number keeps the old one.
    static float uiScale();
    static void SetUiScale(float scale);
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Called by the window when its drawable size changes; sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
    static void ResetDefaults();
};

} // namespace tf
