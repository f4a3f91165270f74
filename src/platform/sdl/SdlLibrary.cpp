// The window, input and sound library, loaded on its first call: a headless run never calls it, so it never
// loads the library or the dozens of display, sound and codec libraries it pulls in. Each function the game
// (and the interface toolkit's window backend) calls is defined here and forwards to the loaded library.
#include "platform/engine/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

// The runtime name with its major version, which is present without the development package. With
// no slash in it, the loader looks along its usual search path.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// The library, loaded once; null when it cannot be (why in LoadError).
std::string& LoadError() {
    // Built on first use, so a call made during another file's static initialisation still finds a
    // live string.
    static std::string why;
    return why;
}

void* Library() {
    // The static's initialiser runs once, even with several threads calling. A failure is
    // remembered as well, so the load is not tried again. The handle is never closed, which keeps
    // every function pointer taken from it valid.
    static void* const library = [] {
        // RTLD_NOW resolves the library's own symbols at load, so an unmet dependency shows up
        // here as null and not in the middle of a later call. RTLD_LOCAL keeps its names out of
        // other libraries' lookups.
        void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            // dlerror clears its message when read, so it is called once and the result kept.
            const char* why = dlerror();
            LoadError() = std::string(kLibrary) + " could not be loaded: " + (why ? why : "not found");
            tf::Log::Error(LoadError());
        }
        return lib;
    }();
    return library;
}

// The library's function of this name. SDL_InitSubSystem fails cleanly without the library, so the window,
// pad and sound start-ups report it; any other call without it means a broken installation and stops the game.
template <class F>
F Sdl(const char* name) {
    // The null check matters: on Linux a null handle tells dlsym to search the program itself,
    // where it could find the forwarder of the same name and end in endless recursion.
    void* found = Library() ? dlsym(Library(), name) : nullptr;
    if (!found) {
        // Two cases arrive here: no library, where the load error is added, or a loaded library
        // without this function, where that text is empty.
        tf::Log::Error(std::string("The window library lacks ") + name +
                       (LoadError().empty() ? "" : ": " + LoadError()));
        // No return value would suit every F, so there is no way to hand a failure back to the
        // caller.
        std::abort();
    }
    // F comes from the header's declaration, so the cast is right only while header and library
    // agree on the signature.
    return reinterpret_cast<F>(found);
}

} // namespace

// Each function's pointer is looked up once, on its first call.
#define TF_SDL(name)                                                                                                   \
    ([] {                                                                                                              \
        static const auto f = Sdl<decltype(&name)>(#name);                                                             \
        return f;                                                                                                      \
    }())

// Checks for the library before using the macro, as -1 is SDL's own failure code. Inside the macro
// the name only supplies a type and a string to look up, so the forwarder does not call itself.
int SDLCALL SDL_InitSubSystem(Uint32 flags) { return Library() ? TF_SDL(SDL_InitSubSystem)(flags) : -1; }
// Without the library the text is the load error. It is written once and lives in a static string,
// so the pointer stays valid.
const char* SDLCALL SDL_GetError(void) { return Library() ? TF_SDL(SDL_GetError)() : LoadError().c_str(); }
// From here on the forwarders have no fallback: the first call to each looks up its symbol and
// aborts if that fails. A function absent from the installed library therefore goes unnoticed
// until it is first used.
int SDLCALL SDL_CaptureMouse(SDL_bool enabled) { return TF_SDL(SDL_CaptureMouse)(enabled); }
void SDLCALL SDL_CloseAudioDevice(SDL_AudioDeviceID dev) { TF_SDL(SDL_CloseAudioDevice)(dev); }
SDL_Cursor* SDLCALL SDL_CreateSystemCursor(SDL_SystemCursor id) { return TF_SDL(SDL_CreateSystemCursor)(id); }
// Null on failure, with the reason in SDL_GetError; both calls reach the same loaded library and
// so share its error state.
SDL_Window* SDLCALL SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return TF_SDL(SDL_CreateWindow)(title, x, y, w, h, flags);
}
void SDLCALL SDL_DestroyWindow(SDL_Window* window) { TF_SDL(SDL_DestroyWindow)(window); }
void SDLCALL SDL_DisableScreenSaver(void) { TF_SDL(SDL_DisableScreenSaver)(); }
void SDLCALL SDL_EnableScreenSaver(void) { TF_SDL(SDL_EnableScreenSaver)(); }
void SDLCALL SDL_FreeCursor(SDL_Cursor* cursor) { TF_SDL(SDL_FreeCursor)(cursor); }
SDL_GLContext SDLCALL SDL_GL_CreateContext(SDL_Window* window) { return TF_SDL(SDL_GL_CreateContext)(window); }
void SDLCALL SDL_GL_DeleteContext(SDL_GLContext context) { TF_SDL(SDL_GL_DeleteContext)(context); }
SDL_Window* SDLCALL SDL_GL_GetCurrentWindow(void) { return TF_SDL(SDL_GL_GetCurrentWindow)(); }
// Size in pixels, which can exceed SDL_GetWindowSize on a high-density display: an 800x600 window
// may have a 1600x1200 drawable.
void SDLCALL SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
    TF_SDL(SDL_GL_GetDrawableSize)(window, w, h);
}
int SDLCALL SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
    return TF_SDL(SDL_GL_MakeCurrent)(window, context);
}
// Attributes describe a context still to be made, so they are set before the window and context
// are created.
int SDLCALL SDL_GL_SetAttribute(SDL_GLattr attr, int value) { return TF_SDL(SDL_GL_SetAttribute)(attr, value); }
// Applies to the current context, so SDL_GL_MakeCurrent or context creation comes first.
int SDLCALL SDL_GL_SetSwapInterval(int interval) { return TF_SDL(SDL_GL_SetSwapInterval)(interval); }
void SDLCALL SDL_GL_SwapWindow(SDL_Window* window) { TF_SDL(SDL_GL_SwapWindow)(window); }
void SDLCALL SDL_GameControllerClose(SDL_GameController* gamecontroller) {
    TF_SDL(SDL_GameControllerClose)(gamecontroller);
}
Sint16 SDLCALL SDL_GameControllerGetAxis(SDL_GameController* gamecontroller, SDL_GameControllerAxis axis) {
    return TF_SDL(SDL_GameControllerGetAxis)(gamecontroller, axis);
}
SDL_GameControllerAxis SDLCALL SDL_GameControllerGetAxisFromString(const char* str) {
    return TF_SDL(SDL_GameControllerGetAxisFromString)(str);
}
Uint8 SDLCALL SDL_GameControllerGetButton(SDL_GameController* gamecontroller, SDL_GameControllerButton button) {
    return TF_SDL(SDL_GameControllerGetButton)(gamecontroller, button);
}
SDL_GameControllerButton SDLCALL SDL_GameControllerGetButtonFromString(const char* str) {
    return TF_SDL(SDL_GameControllerGetButtonFromString)(str);
}
// The joystick still belongs to the controller and is not closed on its own.
SDL_Joystick* SDLCALL SDL_GameControllerGetJoystick(SDL_GameController* gamecontroller) {
    return TF_SDL(SDL_GameControllerGetJoystick)(gamecontroller);
}
SDL_bool SDLCALL SDL_GameControllerHasSensor(SDL_GameController* gamecontroller, SDL_SensorType type) {
    return TF_SDL(SDL_GameControllerHasSensor)(gamecontroller, type);
}
const char* SDLCALL SDL_GameControllerName(SDL_GameController* gamecontroller) {
    return TF_SDL(SDL_GameControllerName)(gamecontroller);
}
// Takes a device index, which can shift as pads come and go; SDL_JoystickInstanceID gives an id
// that stays with the opened device.
SDL_GameController* SDLCALL SDL_GameControllerOpen(int joystick_index) {
    return TF_SDL(SDL_GameControllerOpen)(joystick_index);
}
int SDLCALL SDL_GameControllerRumble(SDL_GameController* gamecontroller, Uint16 low_frequency_rumble,
                                     Uint16 high_frequency_rumble, Uint32 duration_ms) {
    return TF_SDL(SDL_GameControllerRumble)(gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms);
}
int SDLCALL SDL_GameControllerSetSensorEnabled(SDL_GameController* gamecontroller, SDL_SensorType type,
                                               SDL_bool enabled) {
    return TF_SDL(SDL_GameControllerSetSensorEnabled)(gamecontroller, type, enabled);
}
// The caller owns the returned string and releases it with SDL_free.
char* SDLCALL SDL_GetClipboardText(void) { return TF_SDL(SDL_GetClipboardText)(); }
int SDLCALL SDL_GetCurrentDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
    return TF_SDL(SDL_GetCurrentDisplayMode)(displayIndex, mode);
}
const char* SDLCALL SDL_GetCurrentVideoDriver(void) { return TF_SDL(SDL_GetCurrentVideoDriver)(); }
int SDLCALL SDL_GetDesktopDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
    return TF_SDL(SDL_GetDesktopDisplayMode)(displayIndex, mode);
}
int SDLCALL SDL_GetDisplayDPI(int displayIndex, float* ddpi, float* hdpi, float* vdpi) {
    return TF_SDL(SDL_GetDisplayDPI)(displayIndex, ddpi, hdpi, vdpi);
}
// Desktop coordinates, where SDL_GetMouseState gives them relative to the focused window.
Uint32 SDLCALL SDL_GetGlobalMouseState(int* x, int* y) { return TF_SDL(SDL_GetGlobalMouseState)(x, y); }
SDL_Keycode SDLCALL SDL_GetKeyFromName(const char* name) { return TF_SDL(SDL_GetKeyFromName)(name); }
SDL_Window* SDLCALL SDL_GetKeyboardFocus(void) { return TF_SDL(SDL_GetKeyboardFocus)(); }
SDL_Keymod SDLCALL SDL_GetModState(void) { return TF_SDL(SDL_GetModState)(); }
SDL_Window* SDLCALL SDL_GetMouseFocus(void) { return TF_SDL(SDL_GetMouseFocus)(); }
Uint32 SDLCALL SDL_GetMouseState(int* x, int* y) { return TF_SDL(SDL_GetMouseState)(x, y); }
// Ticks mean something only as a difference divided by the frequency: 500 ticks at 1000 per second
// are half a second.
Uint64 SDLCALL SDL_GetPerformanceCounter(void) { return TF_SDL(SDL_GetPerformanceCounter)(); }
Uint64 SDLCALL SDL_GetPerformanceFrequency(void) { return TF_SDL(SDL_GetPerformanceFrequency)(); }
SDL_Scancode SDLCALL SDL_GetScancodeFromKey(SDL_Keycode key) { return TF_SDL(SDL_GetScancodeFromKey)(key); }
int SDLCALL SDL_GetWindowDisplayIndex(SDL_Window* window) { return TF_SDL(SDL_GetWindowDisplayIndex)(window); }
Uint32 SDLCALL SDL_GetWindowFlags(SDL_Window* window) { return TF_SDL(SDL_GetWindowFlags)(window); }
Uint32 SDLCALL SDL_GetWindowID(SDL_Window* window) { return TF_SDL(SDL_GetWindowID)(window); }
void SDLCALL SDL_GetWindowPosition(SDL_Window* window, int* x, int* y) { TF_SDL(SDL_GetWindowPosition)(window, x, y); }
void SDLCALL SDL_GetWindowSize(SDL_Window* window, int* w, int* h) { TF_SDL(SDL_GetWindowSize)(window, w, h); }
// Returns a device index, or -1 on failure. The device still has to be opened with
// SDL_JoystickOpen before its axes and buttons can be set.
int SDLCALL SDL_JoystickAttachVirtualEx(const SDL_VirtualJoystickDesc* desc) {
    return TF_SDL(SDL_JoystickAttachVirtualEx)(desc);
}
void SDLCALL SDL_JoystickClose(SDL_Joystick* joystick) { TF_SDL(SDL_JoystickClose)(joystick); }
int SDLCALL SDL_JoystickDetachVirtual(int device_index) { return TF_SDL(SDL_JoystickDetachVirtual)(device_index); }
SDL_JoystickID SDLCALL SDL_JoystickInstanceID(SDL_Joystick* joystick) {
    return TF_SDL(SDL_JoystickInstanceID)(joystick);
}
SDL_Joystick* SDLCALL SDL_JoystickOpen(int device_index) { return TF_SDL(SDL_JoystickOpen)(device_index); }
// The new value shows up at the next joystick update, not at once.
int SDLCALL SDL_JoystickSetVirtualAxis(SDL_Joystick* joystick, int axis, Sint16 value) {
    return TF_SDL(SDL_JoystickSetVirtualAxis)(joystick, axis, value);
}
int SDLCALL SDL_JoystickSetVirtualButton(SDL_Joystick* joystick, int button, Uint8 value) {
    return TF_SDL(SDL_JoystickSetVirtualButton)(joystick, button, value);
}
int SDLCALL SDL_NumSensors(void) { return TF_SDL(SDL_NumSensors)(); }
// Returns 0 on failure. An opened device starts paused and stays silent until SDL_PauseAudioDevice
// is called with 0.
SDL_AudioDeviceID SDLCALL SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                              SDL_AudioSpec* obtained, int allowed_changes) {
    return TF_SDL(SDL_OpenAudioDevice)(device, iscapture, desired, obtained, allowed_changes);
}
void SDLCALL SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) { TF_SDL(SDL_PauseAudioDevice)(dev, pause_on); }
// Returns 1 and fills the event while any are queued, then 0, so callers loop until it runs dry.
int SDLCALL SDL_PollEvent(SDL_Event* event) { return TF_SDL(SDL_PollEvent)(event); }
int SDLCALL SDL_PushEvent(SDL_Event* event) { return TF_SDL(SDL_PushEvent)(event); }
// Start-ups are counted per subsystem, so each successful SDL_InitSubSystem is matched by one call
// here. It has no library check, so it belongs after a start-up that succeeded.
void SDLCALL SDL_QuitSubSystem(Uint32 flags) { TF_SDL(SDL_QuitSubSystem)(flags); }
void SDLCALL SDL_SensorClose(SDL_Sensor* sensor) { TF_SDL(SDL_SensorClose)(sensor); }
SDL_SensorType SDLCALL SDL_SensorGetDeviceType(int device_index) {
    return TF_SDL(SDL_SensorGetDeviceType)(device_index);
}
SDL_SensorID SDLCALL SDL_SensorGetInstanceID(SDL_Sensor* sensor) { return TF_SDL(SDL_SensorGetInstanceID)(sensor); }
// Takes an index below SDL_NumSensors, not the instance id.
SDL_Sensor* SDLCALL SDL_SensorOpen(int device_index) { return TF_SDL(SDL_SensorOpen)(device_index); }
int SDLCALL SDL_SetClipboardText(const char* text) { return TF_SDL(SDL_SetClipboardText)(text); }
void SDLCALL SDL_SetCursor(SDL_Cursor* cursor) { TF_SDL(SDL_SetCursor)(cursor); }
// Some hints are read only while a subsystem starts, so those must be set before
// SDL_InitSubSystem.
SDL_bool SDLCALL SDL_SetHint(const char* name, const char* value) { return TF_SDL(SDL_SetHint)(name, value); }
// Flags of 0 return the window to windowed mode.
int SDLCALL SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
    return TF_SDL(SDL_SetWindowFullscreen)(window, flags);
}
void SDLCALL SDL_SetWindowMaximumSize(SDL_Window* window, int max_w, int max_h) {
    TF_SDL(SDL_SetWindowMaximumSize)(window, max_w, max_h);
}
void SDLCALL SDL_SetWindowSize(SDL_Window* window, int w, int h) { TF_SDL(SDL_SetWindowSize)(window, w, h); }
// Besides 0 and 1 it takes -1, which only asks for the current state.
int SDLCALL SDL_ShowCursor(int toggle) { return TF_SDL(SDL_ShowCursor)(toggle); }
void SDLCALL SDL_WarpMouseInWindow(SDL_Window* window, int x, int y) { TF_SDL(SDL_WarpMouseInWindow)(window, x, y); }
// Memory handed out by the library has to go back through the library's own allocator, which need
// not be the program's free.
void SDLCALL SDL_free(void* mem) { TF_SDL(SDL_free)(mem); }
