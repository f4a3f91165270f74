#pragma once
// Widget: the layout of one interface element in the 1280x720 reference canvas, base of every drawn widget.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

#include <cstdint>

namespace tf::ui {

class Canvas;

// Placement follows anchors in the parent's rectangle (the nearest ancestor widget, else the canvas):
// fractions (0,0) = parent's top-left, (1,1) = bottom-right. The pivot sits at the anchors' point plus
// anchoredPosition; the size is the anchors' span plus sizeDelta. One widget per scene object.
// The interface scale (Screen::uiScale) grows or shrinks each top-level widget with everything in it (a
// widget covering the whole canvas passes the scale on to its children): it keeps its place in the free
// space around it, so a widget at an edge or corner stays there and a centred one stays centred, and it is
// kept small enough to fit the canvas.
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
    // A dialog: while it is shown, a dimmed backdrop over the whole screen is drawn behind it and takes every
    // pointer hit outside it, so nothing under the dialog shows through or can be pressed.
    bool modal = false;
    // For a widget covering the canvas (a dialog's cover): what it holds grows and shrinks as one block with
    // the interface scale, so a dialog's parts keep their places against each other instead of each growing
    // about its own point.
    bool scalesAsOne = false;

    // A fixed rectangle: x, y from the parent's top-left corner.
    void SetRect(float x, float y, float width, float height);
    // Fills the parent's rectangle.
    void Stretch();

    // Where the widget lies in reference canvas pixels, interface scale applied: where it is drawn and hit.
    Rect ScreenRect() const;
    // The size factor the interface scale gives this widget (its text is drawn that much larger).
    float uiScale() const;
    // Placement before the interface scale, and the parent's.
    Rect LayoutRect() const;
    Rect ParentRect() const;

private:
    // The scale about a fixed point that the interface scale gives this widget's tree.
    struct ScaleMap {
        Vector2 focus;
        float scale = 1.f;
        Rect Apply(const Rect& r) const;
    };
    ScaleMap UiScaleMap() const;
    // The span of the child widgets' placements (the widget's own when it has none).
    Rect ContentRect() const;
    const Widget* ParentWidget() const;
    // The canvas this widget is drawn on; nullptr outside one.
    const Canvas* OwnCanvas() const;
    // Finds the parent widget and the canvas again when the scene has changed since they were found.
    void FindPlace() const;

    // What the layout was last worked out from, and its result: kept while the scene, the widget's own
    // placement and its parent's rectangle stay as they were.
    struct LayoutCache {
        std::uint64_t sceneStamp = 0; // 0: nothing found yet
        const Widget* parent = nullptr;
        const Canvas* canvas = nullptr;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect parentRect;
        Rect layout;
        bool hasLayout = false;
    };
    mutable LayoutCache cache_;
};

} // namespace tf::ui
