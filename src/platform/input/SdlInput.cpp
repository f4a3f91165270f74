/*
 * Feeds SDL events into the engine's input modules. HandleEvent sorts them: keys and window focus
 * go straight to InputModule, mouse and finger events first become a PointerEvent in drawable
 * pixels, and the rest goes to the game pad handling, which ignores types it does not know. Impl
 * holds the open pads and sensors and the last pad values, since one event reports only one axis
 * or button. The constructor also registers a rumble callback that uses Impl, so the destructor
 * has to unregister it.
 */
#include "platform/input/SdlInput.h"

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/input/PointerEvent.h"
#include "platform/render/Screen.h"

#include <SDL.h>

#include <map>

namespace tf {
namespace {

// The three ranges rely on letters, digits and F1 to F12 being consecutive both in SDL and in
// KeyCode: SDLK_c lies 2 after SDLK_a and so becomes A + 2, which is C. A key without a match
// gives None, which HandleEvent drops.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    // The back key of a mobile device acts as Escape.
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
    // Keyed by instance id, which axis, button and removal events carry, so a pad is found again
    // whatever its current device index.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_SensorID, SDL_Sensor*> sensors;
    // The pad that last sent anything: it rumbles.
    SDL_JoystickID lastPad = -1;
    // Kept between events because an axis event brings one value, while SetTriggers and SetLook
    // each take a pair.
    float leftTrigger = 0.f, rightTrigger = 0.f, lookX = 0.f, lookY = 0.f;
    // Either button holds nitro, so both states are remembered.
    bool buttonA = false, buttonX = false;

    Impl(Engine& e, SDL_Window* w) : engine(e), window(w) {}

    // The window's size in points and its drawable size in pixels (the screen's size without a window).
    void Sizes(int& ww, int& wh, int& dw, int& dh) const {
        // Points and pixels are equal here, which makes the scale in Pointer 1.
        if (!window) {
            ww = dw = Screen::width();
            wh = dh = Screen::height();
            return;
        }
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
    }

    // Window points to drawable pixels with the origin at the bottom-left.
    Vector2 Pointer(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        Sizes(ww, wh, dw, dh);
        // The divisor is at least 1, so a window reported with zero size does not divide by zero.
        // With an 800 x 600 window and a 1600 x 1200 drawable the scale is 2, and point (100, 50)
        // becomes (200, 1100).
        const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
        return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
    }

    // A finger's window fraction (0..1 from the top-left) to drawable pixels, origin bottom-left.
    Vector2 Finger(float x, float y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        Sizes(ww, wh, dw, dh);
        // In a 1600 x 1200 drawable the fraction (0.25, 0.1) becomes (400, 1080).
        return {x * static_cast<float>(dw), static_cast<float>(dh) * (1.f - y)};
    }

    // The pointer report of a mouse or finger event.
    PointerEvent ToPointer(const SDL_Event& e) const {
        using K = PointerEvent::Kind;
        // Starts as MouseMove, so the motion case below leaves the kind alone.
        PointerEvent p;
        switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            p.kind = e.type == SDL_FINGERDOWN ? K::FingerDown : (e.type == SDL_FINGERUP ? K::FingerUp : K::FingerMove);
            // SDL's finger id is 64 bits wide; the low 31 bits are kept, so the number fits an int
            // and is never negative.
            p.finger = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            p.position = Finger(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_MOUSEMOTION:
            p.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            p.position = Pointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            p.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
            p.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
            p.position = Pointer(e.button.x, e.button.y);
            p.button =
                e.button.button == SDL_BUTTON_LEFT
                    ? 0
                    : (e.button.button == SDL_BUTTON_RIGHT ? 1 : (e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1));
            break;
        // Only the wheel is left here, because HandleEvent passes nothing but finger and mouse
        // events. A new event type sent this way needs its own case.
        default:
            p.kind = K::Wheel;
            p.fromTouch = e.wheel.which == SDL_TOUCH_MOUSEID;
            // A flipped wheel reports the opposite sign, which is turned back here.
            p.scroll = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            break;
        }
        return p;
    }

    // Falls back to the first open pad when the last used one is gone. Returns false when no pad
    // is open or SDL cannot rumble it. Both motors run at 0xC000 of 0xFFFF, about three quarters
    // of full strength, for 200 ms.
    bool Rumble() {
        auto it = pads.find(lastPad);
        if (it == pads.end() && !pads.empty()) it = pads.begin();
        if (it == pads.end()) return false;
        // Short and strong: a knock felt in the hands, not a buzz.
        return SDL_GameControllerRumble(it->second, 0xC000, 0xC000, 200) == 0;
    }

    // Menu actions fire on the press only, while held states such as the hand brake follow both
    // press and release. A and B do both jobs at once.
    void Button(Uint8 button, bool down, GamepadModule& pad) {
        switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            buttonA = down;
            if (down) pad.PressAccept();
            break;
        case SDL_CONTROLLER_BUTTON_X: buttonX = down; break;
        case SDL_CONTROLLER_BUTTON_B:
            pad.SetHandBrake(down);
            if (down) pad.PressBack();
            break;
        case SDL_CONTROLLER_BUTTON_START:
            if (down) pad.PressStart();
            break;
        case SDL_CONTROLLER_BUTTON_Y:
            if (down) pad.PressView();
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            if (down) pad.PressDirection(PadDirection::Up);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            if (down) pad.PressDirection(PadDirection::Down);
            break;
        // Left and right also keep a held state, unlike up and down, which only send a press.
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.SetDpad(PadDirection::Left, down);
            if (down) pad.PressDirection(PadDirection::Left);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.SetDpad(PadDirection::Right, down);
            if (down) pad.PressDirection(PadDirection::Right);
            break;
        default: break;
        }
        // Worked out from both buttons after each event: with A and X held, releasing A leaves
        // nitro on.
        pad.SetNitro(buttonA || buttonX);
    }

    // Sensor updates return early, so a pad that streams accelerometer data does not become the
    // one that rumbles and does not touch the connected state.
    void Pad(const SDL_Event& e, GamepadModule& pad) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, not an instance id, so the id is read from
            // the opened pad.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                pads[id] = c;
                lastPad = id;
                // A pad with an accelerometer tilts to steer.
                if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
                    SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE);
                Log::Info(std::string("Game pad connected: ") +
                          (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
            }
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            if (e.csensor.sensor == SDL_SENSOR_ACCEL)
                pad.SetTilt({e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]});
            return;
        case SDL_SENSORUPDATE:
            // The device's own accelerometer (a handheld's or tablet's), opened at start.
            if (sensors.contains(e.sensor.which)) pad.SetTilt({e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]});
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // lastPad may still name the removed pad afterwards; Rumble copes, as it looks the id
            // up in pads.
            if (auto it = pads.find(e.cdevice.which); it != pads.end()) {
                SDL_GameControllerClose(it->second);
                pads.erase(it);
                Log::Info("Game pad disconnected");
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            lastPad = e.caxis.which;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.SetStick(Axis(e.caxis.value));
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.SetStickY(Axis(e.caxis.value));
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) rightTrigger = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) leftTrigger = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) lookX = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) lookY = Axis(e.caxis.value);
            // Sent on each axis event, even when another axis moved; the remembered values fill in
            // the rest.
            pad.SetTriggers(rightTrigger, leftTrigger);
            pad.SetLook(lookX, lookY);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            lastPad = e.cbutton.which;
            Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, pad);
            break;
        default: return;
        }
        // Stays connected while at least one pad is open, so unplugging one of two changes
        // nothing.
        pad.SetConnected(!pads.empty());
    }
};

SdlInput::SdlInput(Engine& engine, SDL_Window* window) : impl_(std::make_unique<Impl>(engine, window)) {
    // Touches arrive as fingers of their own; SDL's mouse copies of them would press everything twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A failure is only logged; keyboard, mouse and touch go on without pads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Error(std::string("Game pads unavailable: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                if (SDL_Sensor* s = SDL_SensorOpen(i)) impl_->sensors[SDL_SensorGetInstanceID(s)] = s;
    }
    // The callback holds a plain pointer to Impl, so it must not outlive this object.
    Device::SetMotor(engine, [impl = impl_.get()] { return impl->Rumble(); });
}

// The motor goes first, since its callback reaches into Impl and the pads about to be closed. Pads
// and sensors are closed before the subsystems they belong to shut down.
SdlInput::~SdlInput() {
    Device::SetMotor(impl_->engine, {});
    for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
    for (auto& [id, sensor] : impl_->sensors) SDL_SensorClose(sensor);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Without an InputModule no event is handled, pad events included.
void SdlInput::HandleEvent(const SDL_Event& e) {
    InputModule* input = impl_->engine.GetModule<InputModule>();
    if (!input) return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats that the system sends for a held key are skipped, so holding it counts as one
        // press.
        if (!e.key.repeat)
            if (const KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None)
                input->SetKey(k, e.type == SDL_KEYDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: ApplyPointerEvent(*input, impl_->ToPointer(e)); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input->SetFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input->SetFocus(true);
        break;
    default:
        if (GamepadModule* pad = impl_->engine.GetModule<GamepadModule>()) impl_->Pad(e, *pad);
        break;
    }
}

} // namespace tf
