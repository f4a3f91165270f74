#pragma once
// InputScript: pointer and key events played into the window at given frames, as if a player made them
// (tests and reproducible bug reports). One command a line, "#" starts a comment:
//   <frame> move <x> <y>        pointer to window point x, y (origin top-left)
//   <frame> down <x> <y>        left button pressed there;  <frame> up <x> <y>: released
//   <frame> key <name> down|up  a key by its SDL name ("Right", "Escape", "Space", "A")
//   <frame> resize <w> <h>      the window resized to w x h (as a player dragging its border)
//   <frame> click <object>      a left click in the middle of the active widget of that object name, wherever
//                               the layout has put it: the pointer moves there, presses a frame later and
//                               releases the frame after
//   <frame> pad <button> down|up  a game pad button by its SDL name (a, b, x, y, start, back, dpup, dpdown,
//                               dpleft, dpright, leftshoulder, ...), on a virtual pad plugged in for the run
//   <frame> pad <axis> <value>  a pad axis (leftx, lefty, rightx, righty: -1..1; lefttrigger, righttrigger: 0..1)
//   <frame> touch <finger> down|move|up <x> <y>  a finger (0 and up) at window point x, y
//   <frame> tilt <x> <y> <z>    the pad's accelerometer reads x, y, z (m/s^2; flat is 0 9.8 0)
// Frames count from 1 (the first frame). Lines that do not parse are skipped with a log line.
#include "platform/render/WindowLayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class InputScript : public WindowLayer {
public:
    // One scripted event.
    struct Step {
        int frame = 0;
        enum class Kind {
            Move,
            Down,
            Up,
            KeyDown,
            KeyUp,
            Resize,
            Click,
            PadDown,
            PadUp,
            PadAxis,
            TouchDown,
            TouchMove,
            TouchUp,
            Tilt
        } kind = Kind::Move;
        int x = 0, y = 0; // pointer position, or the new window size
        std::string key;  // the key's, pad button's or axis's name, or the clicked object's
        int finger = 0;
        float value[3] = {}; // an axis value, or the accelerometer's x, y, z
    };

    // Scripts are hand-written or recorded runs: far below these.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr int kMaxLines = 50'000;

    // The steps of a script's text, in frame order; past kMaxLines lines the rest is left out with a log line.
    static std::vector<Step> Parse(std::string_view text);
    // Reads a script file; none (and a log line) when it is missing, not a regular file or past kMaxBytes.
    static std::optional<std::vector<Step>> Load(const std::filesystem::path& file);

    explicit InputScript(std::vector<Step> steps);
    ~InputScript() override;
    void BeforeEvents() override;

private:
    // The window point of the named object's widget centre, or none (with a log line).
    static std::optional<std::pair<int, int>> WidgetCentre(const std::string& name);

    // Plays a pad or tilt step on the virtual pad, plugging it in first; false (with a log line) without one.
    bool PlayPad(const Step& s);

    std::vector<Step> steps_;
    struct VirtualPad;
    std::unique_ptr<VirtualPad> pad_;
    // The rest of a click under way: its press and its release, one a frame.
    std::vector<Step> clickRest_;
    size_t next_ = 0;
    int frame_ = 0;
};

} // namespace tf
