#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace tf::ui {
namespace {

// The topmost hit under object; a shown modal widget is the whole of what can be hit while it is up: its
// own parts, else itself.
void CollectHits(const SceneObject& object, const Vector2& point, Widget*& top, Widget*& modal) {
    if (!object.activeInHierarchy()) return;
    Widget* opened = nullptr;
    for (Widget* w : object.GetComponents<Widget>()) {
        if (!w->enabled()) continue;
        if (w->modal) opened = w;
        if (w->modal || (w->raycastTarget && w->ScreenRect().Contains(point))) top = w;
    }
    if (opened) {
        Widget* inside = opened;
        Widget* nested = nullptr;
        for (const Transform* child : object.transform().children()) CollectHits(*child->gameObject(), point, inside, nested);
        modal = nested ? nested : opened;
        top = nested ? nested : inside;
        return;
    }
    for (const Transform* child : object.transform().children()) CollectHits(*child->gameObject(), point, top, modal);
}

bool Within(const Widget& w, const Widget& ancestor) {
    for (const Transform* t = &w.transform(); t; t = t->parent())
        if (t == &ancestor.transform()) return true;
    return false;
}

} // namespace

Widget* Canvas::Raycast(const Vector2& point) const {
    if (!isActiveAndEnabled()) return nullptr;
    Widget* top = nullptr;
    Widget* modal = nullptr;
    CollectHits(*gameObject(), point, top, modal);
    return modal && !Within(*top, *modal) ? modal : top;
}

Button* Canvas::HitTest(const Vector2& point) const {
    const Widget* hit = Raycast(point);
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        Button* b = t->gameObject()->GetComponent<Button>();
        if (b && b->enabled()) return b->interactable ? b : nullptr;
        if (t->gameObject() == gameObject()) break;
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::ActiveCanvases(const Engine& engine) {
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

Button* Canvas::HitTestAll(const Engine& engine, const Vector2& point) {
    const std::vector<Canvas*> canvases = ActiveCanvases(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->Raycast(point)) return (*it)->HitTest(point);
    return nullptr;
}

} // namespace tf::ui
