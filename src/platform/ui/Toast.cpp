/*
 * Puts a message on the current engine's toast module, then counts it down at each frame's end by
 * unscaled time until it is dropped.
 */
#include "platform/ui/Toast.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

Toast& Toast::Of(Engine& engine) {
    if (Toast* t = engine.GetModule<Toast>()) return *t;
    return engine.AddModule<Toast>(engine);
}

void Toast::Show(std::string text, float seconds) {
    Toast& t = Of(Engine::Get());
    const float s = std::isnan(seconds) ? 0.f : std::max(seconds, 0.f);
    // The history takes a copy first, because the next line moves text away.
    t.shown_.push_back({text, s});
    t.current_ = ToastMessage{std::move(text), s};
}

void Toast::FrameEnd() {
    if (!current_) return;
    current_->seconds -= engine_.time().unscaledDeltaTime;
    if (current_->seconds <= 0.f) current_.reset();
}

} // namespace tf::ui
