#include "platform/ui/UiInputModule.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/packages/DriveButton.h"
#include "platform/packages/SteeringWheel.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace tf::ui {
namespace {
// The T that the topmost widget under point belongs to (the widget's object or an ancestor below its canvas).
template <class T>
T* UnderPointer(const Engine& engine, const Vector2& point) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Widget* hit = (*it)->Raycast(point);
        if (!hit) continue;
        for (const Transform* t = &hit->transform(); t; t = t->parent()) {
            T* c = t->gameObject()->template GetComponent<T>();
            if (c && c->enabled()) return c;
            if (t->gameObject() == (*it)->gameObject()) break;
        }
        return nullptr;
    }
    return nullptr;
}

bool OverAnyWidget(const Engine& engine, const Vector2& point) {
    for (const Canvas* canvas : Canvas::ActiveCanvases(engine))
        if (canvas->Raycast(point)) return true;
    return false;
}

void Drag(Slider& slider, const Vector2& point) {
    const Widget* w = slider.GetComponent<Widget>();
    if (!w) return;
    const Rect r = w->ScreenRect();
    const float t = r.width > 0.f ? std::clamp((point.x - r.x) / r.width, 0.f, 1.f) : 0.f;
    slider.SetValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
}
} // namespace

Vector2 UiInputModule::ScreenToCanvas(const Vector2& screen) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {screen.x / w * Canvas::kReferenceWidth, (h - screen.y) / h * Canvas::kReferenceHeight};
}

void UiInputModule::FrameBegin() {
    const InputModule* input = engine_.GetModule<InputModule>();
    if (!input) return;
    const Vector2 point = ScreenToCanvas(input->mousePosition());
    const bool down = input->GetKeyDown(KeyCode::Mouse0);
    const bool held = input->GetKey(KeyCode::Mouse0);
    const bool up = input->GetKeyUp(KeyCode::Mouse0);

    hovered_ = Ref<Button>(blocked_ ? nullptr : Canvas::HitTestAll(engine_, point));
    if (down && !blocked_) {
        pressed_ = hovered_;
        Slider* slider = pressed_ ? nullptr : UnderPointer<Slider>(engine_, point);
        dragging_ = Ref<Slider>(slider && slider->interactable ? slider : nullptr);
        // Drive buttons are held for as long as the pointer stays down.
        holding_ = Ref<DriveButton>(pressed_ || slider ? nullptr : UnderPointer<DriveButton>(engine_, point));
        if (DriveButton* b = holding_.get()) b->OnPointerDown();
        const bool taken = pressed_ || slider || holding_;
        turning_ = Ref<SteeringWheel>(taken ? nullptr : UnderPointer<SteeringWheel>(engine_, point));
        if (SteeringWheel* w = turning_.get()) w->OnPointerDown(point);
        onView_ = !taken && !turning_ && !OverAnyWidget(engine_, point);
    }
    if (Slider* s = dragging_.get(); s && (held || up)) Drag(*s, point);
    if (SteeringWheel* w = turning_.get(); w && (held || up)) w->OnDrag(point);
    if (up || !held) onView_ = false;
    if (up) {
        if (DriveButton* b = holding_.get()) b->OnPointerUp();
        holding_ = Ref<DriveButton>();
        if (SteeringWheel* w = turning_.get()) w->OnPointerUp();
        turning_ = Ref<SteeringWheel>();
        Button* target = pressed_.get();
        pressed_ = Ref<Button>();
        dragging_ = Ref<Slider>();
        if (target && target == hovered_.get()) target->Press();
    }
}

} // namespace tf::ui
