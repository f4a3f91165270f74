#pragma once
// Window: the game's SDL window with its OpenGL 3.3 core context.
#include <memory>
#include <string>

struct SDL_Window;

namespace tf {

class Window {
public:
    struct Config {
        std::string title = "Tractor Farm";
        int width = 1280;
        int height = 720;
        bool vsync = true;
        bool fullScreen = false; // borderless at the desktop's resolution
    };

    // Opens the window and makes its context current; nullptr and a log line when that fails.
    static std::unique_ptr<Window> Open(const Config& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    void* context() const { return context_; }
    // Size of the GL framebuffer in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    // Asks the window back within the largest size the game can draw, when a window manager made it larger
    // than the maximum it was given.
    void KeepWithinLimits();
    bool fullScreen() const;
    void SetFullScreen(bool on);
    // Swaps wait for the display's refresh (on) or not.
    // False when the driver refused the swap interval.
    bool SetVSync(bool on);
    // Keeps the display awake (screen saver off) or lets it sleep.
    void KeepAwake(bool awake);
    // Frames a second of the display the window is on; 60 when unknown.
    int refreshRate() const;
    // The display the window is on: its size in pixels and its density (dots per inch, 0 when unknown).
    struct Display {
        int width = 0, height = 0;
        float dpi = 0.f;
    };
    Display display() const;
    void Swap();

private:
    Window(SDL_Window* window, void* context, int maxSide) : window_(window), context_(context), maxSide_(maxSide) {}
    SDL_Window* window_;
    void* context_;
    int maxSide_;
};

} // namespace tf
