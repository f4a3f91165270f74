#include "platform/input/SdlInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"

#include <SDL.h>

#include <map>

namespace tf {
namespace {

KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}

// SDL's 16-bit axis value as -1..1.
float Axis(Sint16 v) { return static_cast<float>(v) / 32767.f; }

} // namespace

struct SdlInput::Impl {
    Engine& engine;
    SDL_Window* window;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    float leftTrigger = 0.f, rightTrigger = 0.f, lookX = 0.f, lookY = 0.f;
    bool buttonA = false, buttonX = false;

    Impl(Engine& e, SDL_Window* w) : engine(e), window(w) {}

    // Window points to drawable pixels with the origin at the bottom-left.
    Vector2 Pointer(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
    }

    void Pad(const SDL_Event& e, GamepadModule& pad) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                Log::Info(std::string("Game pad connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads.find(e.cdevice.which); it != pads.end()) {
                SDL_GameControllerClose(it->second);
                pads.erase(it);
                Log::Info("Game pad disconnected");
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.SetStick(Axis(e.caxis.value));
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) rightTrigger = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) leftTrigger = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) lookX = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) lookY = Axis(e.caxis.value);
            pad.SetTriggers(rightTrigger, leftTrigger);
            pad.SetLook(lookX, lookY);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) buttonA = down;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_X) buttonX = down;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START && down) pad.PressStart();
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_Y && down) pad.PressView();
            pad.SetNitro(buttonA || buttonX);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) pad.SetHandBrake(down);
            break;
        }
        default:
            return;
        }
        pad.SetConnected(!pads.empty());
    }
};

SdlInput::SdlInput(Engine& engine, SDL_Window* window) : impl_(std::make_unique<Impl>(engine, window)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Error(std::string("Game pads unavailable: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
    for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    InputModule* input = impl_->engine.GetModule<InputModule>();
    if (!input) return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!e.key.repeat)
            if (const KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) input->SetKey(k, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        input->SetMousePosition(impl_->Pointer(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        input->SetMousePosition(impl_->Pointer(e.button.x, e.button.y));
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : (e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1));
        if (button >= 0) input->SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input->SetFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input->SetFocus(true);
        break;
    case SDL_MOUSEWHEEL:
        input->AddScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
        break;
    default:
        if (GamepadModule* pad = impl_->engine.GetModule<GamepadModule>()) impl_->Pad(e, *pad);
        break;
    }
}

} // namespace tf
