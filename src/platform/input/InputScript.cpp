#include "platform/input/InputScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace tf {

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
        } else if (command == "click") {
            s.kind = Step::Kind::Click;
            ok = ok && static_cast<bool>(in >> s.key);
        } else if (command == "key") {
            std::string state;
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
    return Parse(*text);
}

InputScript::InputScript(std::vector<Step> steps) : steps_(std::move(steps)) {}

std::optional<std::pair<int, int>> InputScript::WidgetCentre(const std::string& name) {
    const Engine* engine = Engine::Current();
    const SceneObject* object = engine ? engine->Find(name) : nullptr;
    const ui::Widget* widget = object ? object->GetComponent<ui::Widget>() : nullptr;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!widget || !window) {
        Log::Error("Input script: no widget named " + name + " on screen to click");
        return std::nullopt;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const ui::Rect r = widget->ScreenRect();
    const float cx = (r.x + r.width * 0.5f) / ui::Canvas::kReferenceWidth;
    const float cy = (r.y + r.height * 0.5f) / ui::Canvas::kReferenceHeight;
    return std::pair{static_cast<int>(cx * static_cast<float>(w)), static_cast<int>(cy * static_cast<float>(h))};
}

void InputScript::BeforeEvents() {
    ++frame_;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
    std::vector<Step> due;
    if (!clickRest_.empty()) {
        due.push_back(clickRest_.front());
        clickRest_.erase(clickRest_.begin());
    }
    for (; next_ < steps_.size() && steps_[next_].frame <= frame_; ++next_) due.push_back(steps_[next_]);
    for (Step& s : due) {
        if (s.kind == Step::Kind::Click) {
            const auto centre = WidgetCentre(s.key);
            if (!centre) continue;
            s.x = centre->first;
            s.y = centre->second;
            s.kind = Step::Kind::Down;
            clickRest_.push_back(s);
            s.kind = Step::Kind::Up;
            clickRest_.push_back(s);
            s.kind = Step::Kind::Move;
        }
        SDL_Event e{};
        switch (s.kind) {
        case Step::Kind::Click: continue;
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
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            break;
        }
        }
        SDL_PushEvent(&e);
    }
}

} // namespace tf
