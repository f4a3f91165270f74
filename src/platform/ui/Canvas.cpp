/*
 * Finds the widget or button under a point and lists an engine's switched-on canvases in drawing
 * order. OnEnable and OnDisable maintain one shared list, which ActiveCanvases filters and sorts.
 * HitTestAll walks the sorted list from its end; on each canvas Raycast finds the hit through
 * CollectHits, and HitTest climbs from that widget to a button.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <tuple>

namespace tf::ui {
namespace {

// Every canvas between its OnEnable and OnDisable, of any engine.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The topmost hit under object; a shown modal widget is the whole of what can be hit while it is up: its
// own parts, else itself.
void CollectHits(const SceneObject& object, const Vector2& point, Widget*& top, Widget*& modal) {
    // An inactive object takes its whole subtree out of the search.
    if (!object.activeInHierarchy()) return;
    Widget* opened = nullptr;
    for (const auto& c : object.components()) {
        Widget* w = ComponentCast<Widget>(c.get());
        if (!w || !w->enabled()) continue;
        if (w->modal) opened = w;
        // Later hits overwrite earlier ones and children are visited after their parent, so the
        // last hit in hierarchy order is the topmost.
        if (w->modal || (w->raycastTarget && w->ScreenRect().Contains(point))) top = w;
    }
    if (opened) {
        Widget* inside = opened;
        Widget* nested = nullptr;
        for (const Transform* child : object.transform().children())
            CollectHits(*child->gameObject(), point, inside, nested);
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
    // CollectHits sets top whenever it sets modal, so top is not null here. A later sibling
    // outside the modal may have overwritten top, and then the modal takes the hit.
    return modal && !Within(*top, *modal) ? modal : top;
}

Button* Canvas::HitTest(const Vector2& point) const {
    const Widget* hit = Raycast(point);
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        Button* b = t->gameObject()->GetComponent<Button>();
        // A disabled button is passed over and the climb goes on; an enabled one that is not
        // interactable ends it with nullptr.
        if (b && b->enabled()) return b->interactable ? b : nullptr;
        if (t->gameObject() == gameObject()) break;
    }
    return nullptr;
}

// Leaves no dangling pointer if OnDisable has not run; erasing an absent pointer does nothing.
Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

std::vector<Canvas*> Canvas::ActiveCanvases(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : EnabledCanvases())
        if (&c->engine() == &engine) canvases.push_back(c);
    // Objects are made in id order, so ids give the order of creation.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(a->sortOrder, a->gameObject()->GetInstanceID(), a->GetInstanceID()) <
               std::tuple(b->sortOrder, b->gameObject()->GetInstanceID(), b->GetInstanceID());
    });
    return canvases;
}

Button* Canvas::HitTestAll(const Engine& engine, const Vector2& point) {
    const std::vector<Canvas*> canvases = ActiveCanvases(engine);
    // The first hit from the top settles it even when HitTest gives nullptr, so a click does not
    // fall through to a lower canvas.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->Raycast(point)) return (*it)->HitTest(point);
    return nullptr;
}

} // namespace tf::ui
