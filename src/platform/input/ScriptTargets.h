#pragma once
// ScriptTargets: what an input script asks of the screen about the objects it names, answered by the
// interface (which the input layer below it does not see).
#include <optional>
#include <string>
#include <utility>

namespace tf {

class ScriptTargets {
public:
    virtual ~ScriptTargets() = default;
    // The window point (pixels of a width x height window, origin top-left) of the middle of the named
    // object's widget, or none.
    virtual std::optional<std::pair<int, int>> Centre(const std::string& name, int width, int height) const = 0;
    // Whether the named object's button is on screen now and a press (a click at its middle, or the focus)
    // would reach it.
    virtual bool Pressable(const std::string& name) const = 0;
};

} // namespace tf
