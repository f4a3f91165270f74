#pragma once
// Screen: the window's size in pixels, fullscreen, and how soon the display may sleep.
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

    // Drawable size in pixels (1280 x 720 without a window).
    static int width();
    static int height();
    static bool fullScreen();
    // Asks the window to enter or leave fullscreen; takes effect at the next drawn frame.
    static void SetFullScreen(bool fullScreen);
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Called by the window when its drawable size changes; sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
    static void ResetDefaults();
};

} // namespace tf
