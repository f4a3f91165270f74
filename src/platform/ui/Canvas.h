#pragma once
// Canvas: root of a tree of widgets laid out in the 1280x720 reference canvas; finds what a pointer hits.
#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

#include <vector>

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

class Button;
class Widget;

class Canvas : public Behaviour {
public:
    ~Canvas() override;

    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;
    static constexpr Rect ReferenceRect() { return {0.f, 0.f, kReferenceWidth, kReferenceHeight}; }

    // Canvases with a higher order are drawn over, and hit before, lower ones.
    int sortOrder = 0;
    // A screen laid out over the whole canvas: the interface scale grows and shrinks what it holds as one
    // block (every screen-covering panel in it too), so its parts never run into each other.
    bool scalesAsOne = false;
    // A driving HUD: its keys and pad drive, so its buttons take the pad and key focus only inside a shown
    // cover over the whole canvas (a dialog).
    bool keysDrive = false;
    // Its buttons answer the pointer only and never take the key and pad focus (an ad banner under play).
    bool pointerOnly = false;

    // The topmost enabled raycast target under point (later in the hierarchy is on top); nullptr when none.
    // A shown modal widget counts as under every point.
    Widget* Raycast(const Vector2& point) const;
    // The button that the topmost hit belongs to (the hit widget or an ancestor), when it is interactable.
    // A hit on anything else, or on a button that is not interactable, blocks the click: nullptr.
    Button* HitTest(const Vector2& point) const;

    // Active, enabled canvases of the engine in drawing order (sort order, then creation).
    static std::vector<Canvas*> ActiveCanvases(const Engine& engine);
    // The button a click at point presses, over every canvas; the topmost canvas with a hit decides.
    static Button* HitTestAll(const Engine& engine, const Vector2& point);

protected:
    // Canvases keep a list of those switched on, so finding them never searches the scene.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tf::ui
