#include "platform/render/Screen.h"

#include <algorithm>

namespace tf {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
ScreenState g_screen;
} // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
bool Screen::fullScreen() { return g_screen.fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { g_screen.fullScreen = fullScreen; }
int Screen::sleepTimeout() { return g_screen.sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { g_screen.sleepTimeout = seconds; }

void Screen::SetSize(int width, int height) {
    g_screen.width = std::max(width, 1);
    g_screen.height = std::max(height, 1);
}

void Screen::ResetDefaults() { g_screen = {}; }

} // namespace tf
