#include "platform/input/InputScript.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tf {

std::vector<InputScript::Step> InputScript::Parse(std::string_view text) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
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
    std::ifstream in(file);
    if (!in) {
        Log::Error("Cannot read input script " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

InputScript::InputScript(std::vector<Step> steps) : steps_(std::move(steps)) {}

void InputScript::BeforeEvents() {
    ++frame_;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
    for (; next_ < steps_.size() && steps_[next_].frame <= frame_; ++next_) {
        const Step& s = steps_[next_];
        SDL_Event e{};
        switch (s.kind) {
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
