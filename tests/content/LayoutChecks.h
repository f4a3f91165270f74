#pragma once
// Shared checks of the menu and HUD layout tests: the interface sizes and windows they try, and how a widget
// sits among its neighbours.
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace tf::test {

inline constexpr float kLayoutScales[] = {0.75f, 1.f, 1.25f, 1.5f};
// Window sizes: the reference, a handheld's 16:10 screen and a small 4:3 window.
inline constexpr struct {
    int width, height;
} kLayoutWindows[] = {{1280, 720}, {1280, 800}, {800, 600}};

// Whether two rectangles share more than slack pixels both ways.
inline bool Overlap(const ui::Rect& a, const ui::Rect& b, float slack = 0.f) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + slack &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y) + slack;
}
inline bool CoversCanvas(const ui::Widget& w) {
    const ui::Rect r = w.LayoutRect();
    return r.width >= ui::Canvas::kReferenceWidth - 1.f && r.height >= ui::Canvas::kReferenceHeight - 1.f;
}
// An invisible grouping frame: it draws nothing, so its parts are the controls.
inline bool IsFrame(const ui::Widget& w) { return w.color.a == 0.f && !w.raycastTarget; }
inline const ui::Widget* ParentWidget(const ui::Widget& w) {
    for (const Transform* t = w.transform().parent(); t; t = t->parent())
        if (const auto* up = t->gameObject()->GetComponent<ui::Widget>()) return up;
    return nullptr;
}

} // namespace tf::test
