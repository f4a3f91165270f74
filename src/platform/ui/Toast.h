#pragma once
// Toast: short messages shown over the game for a few seconds of real time; the renderer draws the current one.
#include "platform/engine/EngineModule.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

// One message and how long it stays up.
struct ToastMessage {
    std::string text;
    float seconds = 0.f;
};

class Toast final : public EngineModule {
public:
    // The engine's toasts, added on first use.
    static Toast& Of(Engine& engine);

    // Shows text on the current engine for the given real seconds, replacing any message still up.
    static void Show(std::string text, float seconds = 2.f);

    explicit Toast(Engine& engine) : engine_(engine) {}

    // The message up now, with the seconds it has left.
    const std::optional<ToastMessage>& current() const { return current_; }
    // Every message shown on this engine, in order, with the seconds it was shown for.
    const std::vector<ToastMessage>& shown() const { return shown_; }

    void FrameEnd() override;

private:
    Engine& engine_;
    std::optional<ToastMessage> current_;
    std::vector<ToastMessage> shown_;
};

} // namespace tf::ui
