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
//   <frame> wait <object>       script time stands still until the active widget of that object name can be
//                               pressed (shown, and not under another); the frame numbers after it count
//                               from the frame it ended in. A wait of over a minute ends the script.
//   <frame> pad <button> down|up  a game pad button by its SDL name (a, b, x, y, start, back, dpup, dpdown,
//                               dpleft, dpright, leftshoulder, ...), on a virtual pad plugged in for the run
//   <frame> pad <axis> <value>  a pad axis (leftx, lefty, rightx, righty: -1..1; lefttrigger, righttrigger: 0..1)
//   <frame> touch <finger> down|move|up <x> <y>  a finger (0 and up) at window point x, y
//   <frame> touch <finger> down|move|up <object>  the same at the middle of that object's active widget,
//                               wherever the layout has put it when the line plays
//   <frame> tilt <x> <y> <z>    the pad's accelerometer reads x, y, z (m/s^2; flat is 0 9.8 0)
// Frames count from 1 (the first frame). Lines that do not parse are skipped with a log line.
#include "platform/input/ScriptStep.h"
#include "platform/input/ScriptTargets.h"
#include "platform/input/ScriptTimeline.h"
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
    using Step = ScriptStep;

    // Scripts are hand-written or recorded runs: far below these.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr int kMaxLines = 50'000;

    // The steps of a script's text, in frame order; past kMaxLines lines the rest is left out with a log line.
    static std::vector<Step> Parse(std::string_view text);
    // Reads a script file; none (and a log line) when it is missing, not a regular file or past kMaxBytes.
    static std::optional<std::vector<Step>> Load(const std::filesystem::path& file);

    // targets: where clicks and waits find the objects they name; without them those steps log and fail.
    InputScript(std::vector<Step> steps, std::unique_ptr<ScriptTargets> targets);
    ~InputScript() override;
    void BeforeEvents() override;

    // Adds a step while the script plays (a generated player's events): it plays at its frame, at the
    // earliest in the next frame.
    void Add(Step step) { timeline_.Add(std::move(step)); }
    // Every step has been played (or a wait gave up).
    bool ended() const { return timeline_.ended() && clickRest_.empty(); }
    // The script frame of the frame being played.
    int scriptFrame() const { return timeline_.scriptFrame(); }
    // Whether the named object's button can be pressed now (what a wait step waits for).
    bool Pressable(const std::string& name) const { return targets_ && targets_->Pressable(name); }
    // The window point of the middle of the named object's widget, or none.
    std::optional<std::pair<int, int>> WindowPointOf(const std::string& name) const;

private:
    // Plays a pad or tilt step on the virtual pad, plugging it in first; false (with a log line) without one.
    bool PlayPad(const Step& s);

    ScriptTimeline timeline_;
    std::unique_ptr<ScriptTargets> targets_;
    struct VirtualPad;
    std::unique_ptr<VirtualPad> pad_;
    // The rest of a click under way: its press and its release, one a frame.
    std::vector<Step> clickRest_;
};

} // namespace tf
