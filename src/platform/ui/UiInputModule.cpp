/*
 * Turns each frame's mouse and touch state into button presses, slider values and handler
 * callbacks. FrameBegin lists the pointers of the frame, refreshes the hovered button, then takes
 * each pointer through Down on its press, Held while it stays down and Up on its release. Down
 * settles once what the pointer owns (a button, a slider, a handler or the bare view), and Held
 * and Up act on that choice. The records in pointers_ carry it from frame to frame, and the
 * queries read the same records.
 */
#include "platform/ui/UiInputModule.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace tf::ui {
namespace {
// The topmost widget's object under point and the canvas object above it, or nullptrs.
std::pair<const Transform*, const SceneObject*> TopHit(const Engine& engine, const Vector2& point) {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases(engine);
    // UiRenderer draws the canvases in list order, so the last one lies on top and is asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (const Widget* hit = (*it)->Raycast(point)) return {&hit->transform(), (*it)->gameObject()};
    return {nullptr, nullptr};
}

// The first enabled component that Pick accepts on the topmost hit widget or an ancestor below its canvas.
template <class Pick>
Behaviour* UnderPointer(const Engine& engine, const Vector2& point, Pick pick) {
    const auto [hit, canvas] = TopHit(engine, point);
    // Climbing lets a press on a child graphic reach the slider or handler on an object above it.
    // With no hit the loop does not start and the result is nullptr.
    for (const Transform* t = hit; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled() && pick(b)) return b;
        if (t->gameObject() == canvas) break;
    }
    return nullptr;
}

// Sets the value from how far across the widget the point lies. With x = 100, width = 200 and a
// point at 150, t is 0.25, so a 0 to 10 slider gets 2.5. Points beyond either end clamp to that
// end, and a widget with no width gives minValue.
void Drag(Slider& slider, const Vector2& point) {
    const Widget* w = slider.GetComponent<Widget>();
    if (!w) return;
    const Rect r = w->ScreenRect();
    const float t = r.width > 0.f ? std::clamp((point.x - r.x) / r.width, 0.f, 1.f) : 0.f;
    slider.SetValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
}

// A null b gives null. It also serves as a Pick for UnderPointer, where a non-null result means
// accepted.
PointerHandler* AsHandler(Behaviour* b) { return dynamic_cast<PointerHandler*>(b); }
} // namespace

// Y is flipped because the screen counts from the bottom and the canvas from the top: in a 2560 x
// 1440 window, (640, 1080) becomes (320, 180).
Vector2 UiInputModule::ScreenToCanvas(const Vector2& screen) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {screen.x / w * Canvas::kReferenceWidth, (h - screen.y) / h * Canvas::kReferenceHeight};
}

// The result points into pointers_, so it holds only until a record is added or erased.
const UiInputModule::Pointer* UiInputModule::Find(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Button* UiInputModule::pressed(int pointer) const {
    const Pointer* p = Find(pointer);
    return p ? p->pressed.get() : nullptr;
}

Slider* UiInputModule::dragging(int pointer) const {
    const Pointer* p = Find(pointer);
    return p ? p->dragging.get() : nullptr;
}

PointerHandler* UiInputModule::handler(int pointer) const {
    const Pointer* p = Find(pointer);
    return p ? AsHandler(p->handler.get()) : nullptr;
}

bool UiInputModule::IsHeld(const Button& button) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& p) { return p.over && p.pressed.get() == &button; });
}

std::optional<Vector2> UiInputModule::viewPointer() const {
    for (const Pointer& p : pointers_)
        if (p.onView) return p.screen;
    return std::nullopt;
}

// Compares addresses to leave p itself out, so p must be the element in pointers_ and not a copy.
// Down and Up use this to give a handler shared by several fingers one OnPointerDown with the
// first and one OnPointerUp with the last.
bool UiInputModule::HandlerHeldByOther(const Pointer& p) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& o) { return &o != &p && o.handler && o.handler == p.handler; });
}

// hoverFound_ tells "no button was there" from "the button found has since gone". Only the second
// makes an empty hovered_ stale while the mouse rests.
bool UiInputModule::HoverStale(const Vector2& mousePoint, bool mouseChanged) const {
    return !hoverPoint_ || *hoverPoint_ != mousePoint || mouseChanged || hoverBlocked_ != blocked_ ||
           (hoverFound_ && (!hovered_ || !hovered_->interactable || !hovered_->isActiveAndEnabled()));
}

void UiInputModule::Down(Pointer& p) {
    p.pressed = Ref<Button>(blocked_ ? nullptr : Canvas::HitTestAll(engine_, p.point));
    p.over = static_cast<bool>(p.pressed);
    // A press made while blocked owns nothing for its whole life, not even the view, since onView
    // keeps its default of false.
    if (blocked_) return;
    auto* slider = p.pressed ? nullptr : static_cast<Slider*>(UnderPointer(engine_, p.point, [](Behaviour* b) {
        return dynamic_cast<Slider*>(b) != nullptr;
    }));
    // A slider that is not interactable is not dragged, but it still counts as found below, so the
    // press reaches neither a handler nor the view.
    p.dragging = Ref<Slider>(slider && slider->interactable ? slider : nullptr);
    Behaviour* handler = p.pressed || slider ? nullptr : UnderPointer(engine_, p.point, AsHandler);
    p.handler = Ref<Behaviour>(handler);
    if (handler && !HandlerHeldByOther(p)) AsHandler(handler)->OnPointerDown(p.point);
    p.onView = !p.pressed && !slider && !handler && !TopHit(engine_, p.point).first;
}

void UiInputModule::Held(Pointer& p) {
    if (Slider* s = p.dragging.get()) Drag(*s, p.point);
    if (PointerHandler* h = AsHandler(p.handler.get())) h->OnPointerDrag(p.point);
    // The owned button never changes here, only over does: sliding off and back on before the
    // release still clicks.
    if (p.pressed) p.over = Canvas::HitTestAll(engine_, p.point) == p.pressed.get();
}

void UiInputModule::Up(Pointer& p) {
    // Runs first so that the slider value, the last drag callback and over all belong to the
    // release point.
    Held(p);
    if (PointerHandler* h = AsHandler(p.handler.get()); h && !HandlerHeldByOther(p)) h->OnPointerUp();
    // Cleared only after the check above has used it. When two lost fingers on one handler are let
    // go in the same pass, the second then finds no other holder and sends OnPointerUp.
    p.handler = Ref<Behaviour>();
    // A button answers on release inside it, as on a phone.
    if (Button* target = p.pressed.get(); target && p.over) {
        // Cleared before the call, so code run by the click no longer sees this button as pressed
        // by this pointer.
        p.pressed = Ref<Button>();
        target->Press();
    }
}

void UiInputModule::FrameBegin() {
    const InputModule* input = engine_.GetModule<InputModule>();
    if (!input) return;

    // The pointers of this frame: the mouse while its button is down or going up, and every finger.
    struct Seen {
        int id;
        Vector2 screen;
        bool began, held, ended;
    };
    std::vector<Seen> seen;
    const bool mouseDown = input->GetKeyDown(KeyCode::Mouse0), mouseUp = input->GetKeyUp(KeyCode::Mouse0);
    const bool mouseHeld = input->GetKey(KeyCode::Mouse0);
    // An existing mouse record keeps the mouse in the list even when no button state is reported.
    // It then counts as ended, so the record cannot stay open.
    if (mouseDown || mouseHeld || mouseUp || Find(kMouse))
        seen.push_back({kMouse, input->mousePosition(), mouseDown, mouseHeld, mouseUp || !mouseHeld});
    for (const Touch& t : input->touches()) seen.push_back({t.finger, t.position, t.began, !t.ended, t.ended});

    const Vector2 mousePoint = ScreenToCanvas(input->mousePosition());
    if (HoverStale(mousePoint, mouseDown || mouseUp)) {
        hovered_ = Ref<Button>(blocked_ ? nullptr : Canvas::HitTestAll(engine_, mousePoint));
        hoverPoint_ = mousePoint;
        hoverBlocked_ = blocked_;
        hoverFound_ = static_cast<bool>(hovered_);
    }

    for (const Seen& s : seen) {
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == s.id; });
        if (s.began) {
            // A new press for a number still on record first ends the old one, at its last known
            // position.
            if (it != pointers_.end()) {
                Up(*it);
                pointers_.erase(it);
            }
            Pointer p;
            p.id = s.id;
            p.screen = s.screen;
            p.point = ScreenToCanvas(s.screen);
            pointers_.push_back(p);
            Down(pointers_.back());
            // Adding a record may move the others in memory, so the iterator is taken afresh.
            it = pointers_.end() - 1;
        }
        // A pointer whose press was not recorded is ignored until its next press.
        if (it == pointers_.end()) continue;
        it->screen = s.screen;
        it->point = ScreenToCanvas(s.screen);
        // A press and release within one frame passes through Down above and Up here, so a quick
        // tap still clicks.
        if (s.ended) {
            Up(*it);
            pointers_.erase(it);
        } else {
            Held(*it);
        }
    }
    // A finger the input no longer reports (the window lost it) lets go without clicking.
    std::erase_if(pointers_, [&](Pointer& p) {
        // The loop above already closes the mouse's record through its ended flag.
        if (p.id == kMouse) return false;
        const bool reported = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.id == p.id; });
        if (!reported) {
            // With no button left, Up still finishes a drag and releases the handler but has
            // nothing to press.
            p.pressed = Ref<Button>();
            Up(p);
        }
        return !reported;
    });
}

} // namespace tf::ui
