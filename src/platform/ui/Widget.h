#pragma once
// Widget: the layout of one interface element in the 1280x720 reference canvas, base of every drawn widget.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace tf::ui {

// Placement follows anchors in the parent's rectangle (the nearest ancestor widget, else the canvas):
// fractions (0,0) = parent's top-left, (1,1) = bottom-right. The pivot sits at the anchors' point plus
// anchoredPosition; the size is the anchors' span plus sizeDelta. One widget per scene object.
class Widget : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.f, 100.f};
    // Tint of what the widget draws; alpha 0 is invisible.
    Color color = Color::white();
    // Whether a pointer hit on this widget counts (and blocks what lies below it).
    bool raycastTarget = false;

    // A fixed rectangle: x, y from the parent's top-left corner.
    void SetRect(float x, float y, float width, float height);
    // Fills the parent's rectangle.
    void Stretch();

    // Where the widget lies in reference canvas pixels.
    Rect ScreenRect() const;
    Rect ParentRect() const;
};

} // namespace tf::ui
