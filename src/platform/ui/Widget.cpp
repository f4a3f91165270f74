#include "platform/ui/Widget.h"

#include "platform/ui/Canvas.h"

namespace tf::ui {

void Widget::SetRect(float x, float y, float width, float height) {
    anchorMin = anchorMax = pivot = {0.f, 0.f};
    anchoredPosition = {x, y};
    sizeDelta = {width, height};
}

void Widget::Stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

Rect Widget::ParentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const SceneObject* o = t->gameObject();
        if (o->GetComponent<Canvas>()) break;
        if (const Widget* w = o->GetComponent<Widget>()) return w->ScreenRect();
    }
    return Canvas::ReferenceRect();
}

Rect Widget::ScreenRect() const {
    const Rect p = ParentRect();
    const Vector2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    const Vector2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                          lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

} // namespace tf::ui
