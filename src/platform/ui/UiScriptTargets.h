#pragma once
// UiScriptTargets: finds the widgets an input script names (to click them, or to wait for them) among the
// engine's canvases.
#include "platform/input/ScriptTargets.h"

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

class UiScriptTargets final : public ScriptTargets {
public:
    explicit UiScriptTargets(const Engine& engine) : engine_(engine) {}

    std::optional<std::pair<int, int>> Centre(const std::string& name, int width, int height) const override;
    // A click at the middle of the object's button would press it: shown, enabled and not under another.
    bool Pressable(const std::string& name) const override;

private:
    const Engine& engine_;
};

} // namespace tf::ui
