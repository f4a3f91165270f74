#include "platform/render/Window.h"

#include "platform/engine/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/detail/GlContext.h"
#include "platform/render/detail/GlLimits.h"

#include <SDL.h>
#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tf {

std::unique_ptr<Window> Window::Open(const Config& config) {
    // Mesa's CPU rasteriser starts a thread per core; past a few, they spend more time handing work over than
    // they save, and every one counts against the machine. A value set by the player stays.
    setenv("LP_NUM_THREADS", "4", 0);
#ifdef __GLIBC__
    // The driver allocates and frees its per-frame working memory every frame; with the default limits the
    // heap is handed back to the system after each frame and faulted in again on the next, a few milliseconds
    // of kernel time a frame. Memory freed at the top of the heap is kept instead.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn into a picture of its own with its own depth buffer; the window only gets the finished
    // picture and the interface over it. Without a depth buffer of its own, a CPU rasteriser copies the picture
    // onto the window by its fast path for plain copies, at two thirds of the cost.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, flags);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    gl::SetContextAlive(true);
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + renderer);
    QualitySettings::SetSoftwareRenderer(QualitySettings::IsSoftwareRendererName(renderer));
    // Every buffer the size of the window must be one the driver can make.
    const int side = gl::MaxFramebufferSide();
    SDL_SetWindowMaximumSize(window, side, side);
    auto opened = std::unique_ptr<Window>(new Window(window, context, side));
    return opened;
}

Window::~Window() {
    gl::SetContextAlive(false);
    QualitySettings::SetSoftwareRenderer(false);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::KeepWithinLimits() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= maxSide_ && h <= maxSide_) return;
    Log::Error("The window was made " + std::to_string(w) + " x " + std::to_string(h) + "; the game draws at most " +
               std::to_string(maxSide_) + " pixels a side");
    SDL_SetWindowSize(window_, std::min(w, maxSide_), std::min(h, maxSide_));
}

bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::SetFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("Cannot change fullscreen: ") + SDL_GetError());
}

bool Window::SetVSync(bool on) {
    // Some drivers (software ones among them) have no say over the swap; the frame loop still paces itself.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    Log::Info(std::string("V-sync stays as the driver has it: ") + SDL_GetError());
    return false;
}

void Window::KeepAwake(bool awake) {
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

Window::Display Window::display() const {
    Display d;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0) return d;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(index, &mode) == 0) {
        d.width = mode.w;
        d.height = mode.h;
    }
    float diagonal = 0.f, horizontal = 0.f, vertical = 0.f;
    if (SDL_GetDisplayDPI(index, &diagonal, &horizontal, &vertical) == 0 && vertical > 0.f) d.dpi = vertical;
    return d;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

} // namespace tf
