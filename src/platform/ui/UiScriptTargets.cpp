/*
 * Answers an input script's questions about widgets, found by object name in the engine. Centre
 * gives a widget's middle in window pixels, and Pressable tries the hit test that UiInputModule
 * uses for a press at that same point. Nothing is kept between calls, so each answer reflects the
 * scene at that moment.
 */
#include "platform/ui/UiScriptTargets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace tf::ui {
namespace {

const Widget* WidgetNamed(const Engine& engine, const std::string& name) {
    const SceneObject* object = engine.Find(name);
    return object ? object->GetComponent<Widget>() : nullptr;
}

Vector2 Middle(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

} // namespace

// Pixels count from the top-left and fractions are dropped: the canvas point (640, 360) in a 1920
// x 1080 window gives (960, 540). An unknown name or an object without a widget gives nullopt.
std::optional<std::pair<int, int>> UiScriptTargets::Centre(const std::string& name, int width, int height) const {
    const Widget* widget = WidgetNamed(engine_, name);
    if (!widget) return std::nullopt;
    const Vector2 c = Middle(widget->ScreenRect());
    return std::pair{static_cast<int>(c.x / Canvas::kReferenceWidth * static_cast<float>(width)),
                     static_cast<int>(c.y / Canvas::kReferenceHeight * static_cast<float>(height))};
}

bool UiScriptTargets::Pressable(const std::string& name) const {
    const SceneObject* object = engine_.Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    const Widget* widget = object ? object->GetComponent<Widget>() : nullptr;
    if (!button || !widget || !button->enabled() || !button->interactable) return false;
    const Rect r = widget->ScreenRect();
    // Comparing with this very button rules out one covered at its middle by another.
    return r.width > 0.f && r.height > 0.f && Canvas::HitTestAll(engine_, Middle(r)) == button;
}

} // namespace tf::ui
