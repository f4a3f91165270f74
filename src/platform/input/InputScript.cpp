/*
 * Parses a text script of timed input and plays it through SDL, so that scripted actions reach the
 * program by the same event queue as real devices. Parse checks each line and sorts the steps by
 * frame; BeforeEvents takes the due steps from the timeline and turns them into mouse, touch and
 * key events or a window resize. Pad and tilt steps go through a virtual joystick opened on first
 * need. Clicks are spread over several BeforeEvents calls, with their remaining parts waiting in
 * clickRest_, so that method has to be called once per frame, before events are polled.
 */
#include "platform/input/InputScript.h"

#include "platform/engine/Log.h"
#include "platform/files/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tf {
namespace {
// The touch screen the script's fingers are on.
constexpr SDL_TouchID kScriptTouchDevice = 1;
} // namespace

// A bad line is logged and skipped, so the rest of the script still plays. Each branch fills only
// the fields its command uses, and ok gathers the checks until the line is accepted or refused at
// the end.
std::vector<InputScript::Step> InputScript::Parse(std::string_view text) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        if (++number > kMaxLines) {
            Log::Error("Input script: only the first " + std::to_string(kMaxLines) + " lines are played");
            break;
        }
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string command;
        Step s;
        // Blank lines and lines holding only a comment fail here too, so an error is logged only
        // when other text remains. The \r in the set covers files with Windows line ends.
        if (!(in >> s.frame)) {
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                Log::Error("Input script line " + std::to_string(number) + " skipped: no frame number");
            continue;
        }
        in >> command;
        bool ok = s.frame >= 1;
        if (command == "move" || command == "down" || command == "up") {
            s.kind = command == "move" ? Step::Kind::Move : (command == "down" ? Step::Kind::Down : Step::Kind::Up);
            ok = ok && static_cast<bool>(in >> s.x >> s.y);
        } else if (command == "resize") {
            s.kind = Step::Kind::Resize;
            ok = ok && static_cast<bool>(in >> s.x >> s.y) && s.x > 0 && s.y > 0;
        } else if (command == "click" || command == "wait") {
            s.kind = command == "click" ? Step::Kind::Click : Step::Kind::Wait;
            ok = ok && static_cast<bool>(in >> s.key);
        } else if (command == "pad") {
            std::string what;
            ok = ok && static_cast<bool>(in >> s.key >> what);
            if (ok && (what == "down" || what == "up")) {
                s.kind = what == "down" ? Step::Kind::PadDown : Step::Kind::PadUp;
                // Checking the name against SDL's own table here lets PlayPad look it up again
                // later without handling an unknown button.
                ok = SDL_GameControllerGetButtonFromString(s.key.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
            } else if (ok) {
                // Any word other than down or up is taken as an axis position, such as "pad leftx
                // -0.5" after the frame number.
                s.kind = Step::Kind::PadAxis;
                const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(s.key.c_str());
                char* end = nullptr;
                s.value[0] = std::strtof(what.c_str(), &end);
                const bool trigger =
                    axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
                // The end test demands that the whole word was a number, so 0.5x is refused.
                // Triggers accept 0..1 and sticks -1..1.
                ok = axis != SDL_CONTROLLER_AXIS_INVALID && end && *end == '\0' && std::isfinite(s.value[0]) &&
                     s.value[0] >= (trigger ? 0.f : -1.f) && s.value[0] <= 1.f;
            }
        } else if (command == "touch") {
            std::string what, where;
            ok = ok && static_cast<bool>(in >> s.finger >> what >> where) && s.finger >= 0 &&
                 (what == "down" || what == "move" || what == "up");
            // A window point, or the name of the object whose widget the finger goes to the middle of.
            if (ok && (std::isdigit(static_cast<unsigned char>(where[0])) || where[0] == '-')) {
                char* end = nullptr;
                s.x = static_cast<int>(std::strtol(where.c_str(), &end, 10));
                // In the point form, where holds x and y is one more word; reading it here leaves
                // the named form with a single word.
                ok = *end == '\0' && static_cast<bool>(in >> s.y);
            } else if (ok) {
                // Only the name is stored. It is resolved when the step plays, so the finger goes
                // to where the widget is at that moment.
                s.key = where;
            }
            s.kind =
                what == "down" ? Step::Kind::TouchDown : (what == "move" ? Step::Kind::TouchMove : Step::Kind::TouchUp);
        } else if (command == "tilt") {
            s.kind = Step::Kind::Tilt;
            ok = ok && static_cast<bool>(in >> s.value[0] >> s.value[1] >> s.value[2]) && std::isfinite(s.value[0]) &&
                 std::isfinite(s.value[1]) && std::isfinite(s.value[2]);
        } else if (command == "key") {
            std::string state;
            // The key name is not checked here; an unknown one is reported when its step plays.
            ok = ok && static_cast<bool>(in >> s.key >> state) && (state == "down" || state == "up");
            s.kind = state == "down" ? Step::Kind::KeyDown : Step::Kind::KeyUp;
        } else {
            ok = false;
        }
        if (!ok) {
            Log::Error("Input script line " + std::to_string(number) + " skipped: " + line);
            continue;
        }
        steps.push_back(std::move(s));
    }
    // The sort must be stable: steps of the same frame keep their order in the script, so a move
    // written before a down is still played first.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return steps;
}

std::optional<std::vector<InputScript::Step>> InputScript::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Error("Cannot read input script " + file.string() + ": no such file");
        return std::nullopt;
    }
    const std::optional<std::string> text = Files::ReadAllText(file, kMaxBytes);
    if (!text) return std::nullopt;
    // A file without a single valid line gives an empty list, while none means that its text could
    // not be read.
    return Parse(*text);
}

// A game pad that exists only in SDL, plugged in for the first pad or tilt line: what the script sets on it
// reaches the game as a real pad's events do.
struct InputScript::VirtualPad {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    bool failed = false;

    // The joystick is closed before its device is detached. The two tests are separate because
    // attaching can succeed where opening fails, and the device must then still be detached.
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    }

    // Attaches and opens the pad on the first call and returns at once on later ones. A failure is
    // remembered, so further pad lines neither retry nor log the same error again.
    bool Open() {
        if (joystick) return true;
        if (failed) return false;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Scripted pad";
        // The script's pad is held by the script, not by someone at the window: its presses count also
        // while another window has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        joystick = deviceIndex >= 0 ? SDL_JoystickOpen(deviceIndex) : nullptr;
        if (!joystick) {
            Log::Error(std::string("Input script: no virtual game pad: ") + SDL_GetError());
            failed = true;
            return false;
        }
        // Triggers rest at the bottom of their travel.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        return true;
    }
};

InputScript::InputScript(std::vector<Step> steps, std::unique_ptr<ScriptTargets> targets)
    : timeline_(std::move(steps)), targets_(std::move(targets)) {}

// Defined here, where VirtualPad is a complete type, because destroying the owned pad needs its
// full definition.
InputScript::~InputScript() = default;

// Returns false when no virtual pad could be opened or the step is not a pad or tilt step.
bool InputScript::PlayPad(const Step& s) {
    if (!pad_) pad_ = std::make_unique<VirtualPad>();
    if (!pad_->Open()) return false;
    SDL_Joystick* j = pad_->joystick;
    switch (s.kind) {
    case Step::Kind::PadDown:
    case Step::Kind::PadUp:
        SDL_JoystickSetVirtualButton(j, SDL_GameControllerGetButtonFromString(s.key.c_str()),
                                     s.kind == Step::Kind::PadDown ? SDL_PRESSED : SDL_RELEASED);
        return true;
    case Step::Kind::PadAxis: {
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(s.key.c_str());
        const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        // A trigger's 0..1 spans the whole raw range, as a pad's trigger does.
        const float raw = trigger ? s.value[0] * 2.f - 1.f : s.value[0];
        // A trigger at 0.25 becomes -0.5 and is sent as -16383, while a stick at 0.25 is sent as
        // 8191. Scaling by 32767 keeps both ends within a Sint16.
        SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(std::clamp(raw, -1.f, 1.f) * 32767.f));
        return true;
    }
    case Step::Kind::Tilt: {
        // A virtual pad has no sensor of its own: its accelerometer report is queued as SDL queues a real one.
        SDL_Event e{};
        e.type = SDL_CONTROLLERSENSORUPDATE;
        // SDL identifies the source of controller events by the joystick's instance ID, which is
        // not the device index used to open it.
        e.csensor.which = SDL_JoystickInstanceID(j);
        e.csensor.sensor = SDL_SENSOR_ACCEL;
        std::copy(s.value, s.value + 3, e.csensor.data);
        SDL_PushEvent(&e);
        return true;
    }
    default: return false;
    }
}

// Without a current window the size passed on is 1 by 1, and without targets the result is none.
std::optional<std::pair<int, int>> InputScript::WindowPointOf(const std::string& name) const {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return targets_ ? targets_->Centre(name, w, h) : std::nullopt;
}

void InputScript::BeforeEvents() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
    std::vector<Step> due;
    // Only one stored click part is taken per call, ahead of the new steps, so a button's down and
    // up never share a call.
    if (!clickRest_.empty()) {
        due.push_back(clickRest_.front());
        clickRest_.erase(clickRest_.begin());
    }
    for (Step& s : timeline_.Next([this](const std::string& name) { return Pressable(name); }))
        due.push_back(std::move(s));
    for (Step& s : due) {
        // A click is played as a move in this call, a down in the next and an up in the one after,
        // if no other click is waiting. The centre is looked up once, so all three use the same
        // point even if the widget moves meanwhile.
        if (s.kind == Step::Kind::Click) {
            const auto centre = WindowPointOf(s.key);
            if (!centre) {
                Log::Error("Input script: no widget named " + s.key + " on screen to click");
                continue;
            }
            s.x = centre->first;
            s.y = centre->second;
            // The step serves as its own template: copies are stored as Down and Up, then it turns
            // into the Move handled below.
            s.kind = Step::Kind::Down;
            clickRest_.push_back(s);
            s.kind = Step::Kind::Up;
            clickRest_.push_back(s);
            s.kind = Step::Kind::Move;
        }
        SDL_Event e{};
        switch (s.kind) {
        case Step::Kind::Click:
        // A wait produces no event of its own, and a click has already been rewritten as a move.
        case Step::Kind::Wait: continue;
        case Step::Kind::PadDown:
        case Step::Kind::PadUp:
        case Step::Kind::PadAxis:
        // PlayPad works on the virtual joystick or queues its own event, so nothing is left to
        // push here.
        case Step::Kind::Tilt: PlayPad(s); continue;
        case Step::Kind::TouchDown:
        case Step::Kind::TouchMove:
        case Step::Kind::TouchUp: {
            // A stored name means the touch was given by widget; otherwise x and y already hold
            // the window point from the script.
            if (!s.key.empty()) {
                const auto centre = WindowPointOf(s.key);
                if (!centre) {
                    Log::Error("Input script: no widget named " + s.key + " on screen to touch");
                    continue;
                }
                s.x = centre->first;
                s.y = centre->second;
            }
            int w = 1, h = 1;
            if (window) SDL_GetWindowSize(window, &w, &h);
            e.type = s.kind == Step::Kind::TouchDown
                         ? SDL_FINGERDOWN
                         : (s.kind == Step::Kind::TouchMove ? SDL_FINGERMOTION : SDL_FINGERUP);
            e.tfinger.touchId = kScriptTouchDevice;
            e.tfinger.fingerId = s.finger;
            // SDL expects finger positions as fractions of the window, so x = 400 in a window 800
            // wide becomes 0.5. The lower bound of 1 prevents a division by zero.
            e.tfinger.x = static_cast<float>(s.x) / static_cast<float>(std::max(w, 1));
            e.tfinger.y = static_cast<float>(s.y) / static_cast<float>(std::max(h, 1));
            e.tfinger.pressure = s.kind == Step::Kind::TouchUp ? 0.f : 1.f;
            e.tfinger.windowID = windowId;
            break;
        }
        case Step::Kind::Resize:
            // The window system reports the new size as a window event, as after a resize by hand.
            if (window) SDL_SetWindowSize(window, s.x, s.y);
            continue;
        case Step::Kind::Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = windowId;
            e.motion.x = s.x;
            e.motion.y = s.y;
            break;
        case Step::Kind::Down:
        case Step::Kind::Up:
            e.type = s.kind == Step::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = s.kind == Step::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = s.x;
            e.button.y = s.y;
            break;
        case Step::Kind::KeyDown:
        case Step::Kind::KeyUp: {
            const SDL_Keycode key = SDL_GetKeyFromName(s.key.c_str());
            if (key == SDLK_UNKNOWN) {
                Log::Error("Input script: unknown key " + s.key);
                continue;
            }
            e.type = s.kind == Step::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.windowID = windowId;
            e.key.state = s.kind == Step::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            // Both the key code and the scancode are filled in, so code reading either one sees
            // the key.
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            break;
        }
        }
        // Steps with nothing to queue have already left through continue, so each event arriving
        // here has its type set.
        SDL_PushEvent(&e);
    }
}

} // namespace tf
