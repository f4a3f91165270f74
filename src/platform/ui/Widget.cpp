/*
 * Works out where a widget lies on the reference canvas, in two stages. LayoutRect places it by
 * anchors, pivot and size inside its parent's LayoutRect, and so on up to the canvas. ScreenRect
 * then applies the ScaleMap that UiScaleMap chooses for the tree the widget belongs to. Both lean
 * on cache_, where FindPlace renews the parent and canvas links when the scene stamp changes and
 * LayoutRect keeps its last result.
 */
#include "platform/ui/Widget.h"

#include "platform/engine/SceneStamp.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace tf::ui {

void Widget::SetRect(float x, float y, float width, float height) {
    // Anchors at one point span nothing, so sizeDelta is the whole size. SetRect(10, 20, 100, 50)
    // in a parent at (200, 100) gives a rectangle at (210, 120).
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

namespace {
// Half a reference pixel: a widget this close to every canvas edge covers the canvas.
constexpr float kEdgeSlack = 0.5f;

bool CoversCanvas(const Rect& r) {
    const Rect c = Canvas::ReferenceRect();
    return r.x <= c.x + kEdgeSlack && r.y <= c.y + kEdgeSlack && r.x + r.width >= c.x + c.width - kEdgeSlack &&
           r.y + r.height >= c.y + c.height - kEdgeSlack;
}

// Where along one canvas axis a rectangle keeps its place: its share of the free space before it.
float FocusOn(float start, float size, float canvas) {
    // The result is the point that scaling leaves fixed. On a 1280 canvas a 200 wide widget at 0
    // gets 0, at 540 gets 640 and at 1080 gets 1280, so at scale 1.5 the last one still ends at
    // the right edge. With almost no free space the centre is used.
    const float free = canvas - size;
    return (free > kEdgeSlack ? std::clamp(start / free, 0.f, 1.f) : 0.5f) * canvas;
}
} // namespace

void Widget::FindPlace() const {
    const std::uint64_t now = SceneStamp::Current();
    // The cached links are raw pointers, trusted only while the stamp stays the same.
    if (cache_.sceneStamp == now) return;
    cache_.sceneStamp = now;
    cache_.parent = nullptr;
    cache_.canvas = nullptr;
    cache_.hasLayout = false;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const SceneObject* o = t->gameObject();
        // Tested before the widget, so a widget on the canvas object itself does not count as a
        // parent.
        if (o->GetComponent<Canvas>()) break;
        if ((cache_.parent = o->GetComponent<Widget>())) break;
    }
    for (const Transform* t = &transform(); t && !cache_.canvas; t = t->parent())
        cache_.canvas = t->gameObject()->GetComponent<Canvas>();
}

const Widget* Widget::ParentWidget() const {
    FindPlace();
    return cache_.parent;
}

const Canvas* Widget::OwnCanvas() const {
    FindPlace();
    return cache_.canvas;
}

namespace {
// The span of the placements of the widgets on t's object and those below it down to the first widget,
// leaving out those covering the canvas when skipCovers.
void Span(const Transform& t, bool skipCovers, bool& any, Rect& span) {
    for (const Transform* child : t.children()) {
        const std::vector<Widget*> widgets = child->gameObject()->GetComponents<Widget>();
        if (widgets.empty()) {
            // An object without widgets is looked through to its children. One with widgets ends
            // the descent, even if they are all skipped as covers.
            Span(*child, skipCovers, any, span);
            continue;
        }
        for (const Widget* w : widgets) {
            const Rect r = w->LayoutRect();
            if (skipCovers && CoversCanvas(r)) continue;
            // The first rectangle replaces whatever the caller put in span. If none is found, the
            // caller's value stays as the fallback.
            if (!any) {
                span = r;
                any = true;
                continue;
            }
            // The far edges are taken before span.x and span.y move, since they depend on the old
            // start.
            const float x1 = std::max(span.x + span.width, r.x + r.width),
                        y1 = std::max(span.y + span.height, r.y + r.height);
            span.x = std::min(span.x, r.x);
            span.y = std::min(span.y, r.y);
            span.width = x1 - span.x;
            span.height = y1 - span.y;
        }
    }
}
} // namespace

Rect Widget::ParentRect() const {
    const Widget* parent = ParentWidget();
    return parent ? parent->LayoutRect() : Canvas::ReferenceRect();
}

Rect Widget::ScaleMap::Apply(const Rect& r) const {
    return {focus.x + (r.x - focus.x) * scale, focus.y + (r.y - focus.y) * scale, r.width * scale, r.height * scale};
}

Widget::ScaleMap Widget::UiScaleMap() const {
    const float s = Screen::uiScale();
    if (s == 1.f) return {};
    std::vector<const Widget*> chain;
    for (const Widget* w = this; w; w = w->ParentWidget()) chain.push_back(w);
    const Canvas* canvas = OwnCanvas();
    const bool asOne = canvas && canvas->scalesAsOne;
    // Goes from the outermost widget inwards and stops at the first that sets the scale, so all
    // widgets below it share one map and keep their places against each other.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Rect r = (*it)->LayoutRect();
        if (CoversCanvas(r)) {
            if (!(*it)->scalesAsOne && !asOne) continue;
            // The cover itself is not scaled, only what it holds, so it goes on covering the
            // canvas.
            if (it + 1 == chain.rend()) return {};
            r = (*it)->ContentRect();
        } else if (asOne && it == chain.rbegin() && !(*it)->modal) { // a dialog grows on its own
            bool any = false;
            // Every top-level widget of such a canvas is measured by the same joint span and so
            // gets the same map.
            Span(canvas->transform(), true, any, r);
        }
        const Rect c = Canvas::ReferenceRect();
        float scale = s;
        // Growth stops where the block fills the canvas: at s = 1.5 a 1000 x 300 block is held to
        // 1280 / 1000 = 1.28. A block already too large stays at 1, and scales below 1 apply in
        // full.
        if (s > 1.f && r.width > 0.f && r.height > 0.f)
            scale = std::max(1.f, std::min({s, c.width / r.width, c.height / r.height}));
        return {{FocusOn(r.x, r.width, c.width), FocusOn(r.y, r.height, c.height)}, scale};
    }
    return {};
}

Rect Widget::ContentRect() const {
    bool any = false;
    Rect span = LayoutRect();
    Span(transform(), false, any, span);
    return span;
}

Rect Widget::ScreenRect() const { return UiScaleMap().Apply(LayoutRect()); }

float Widget::uiScale() const { return UiScaleMap().scale; }

Rect Widget::LayoutRect() const {
    // Must come before the cache is read: it runs FindPlace, which drops the stored layout when
    // the scene has changed.
    const Rect p = ParentRect();
    LayoutCache& c = cache_;
    // The placement fields are public and can change without notice, so they are compared by value
    // on each call.
    if (c.hasLayout && c.parentRect == p && c.anchorMin == anchorMin && c.anchorMax == anchorMax && c.pivot == pivot &&
        c.anchoredPosition == anchoredPosition && c.sizeDelta == sizeDelta)
        return c.layout;
    const Vector2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    // For anchors and pivot at (1, 1), position (-10, -10) and size 100 x 50 on a 1280 x 720
    // parent, the pivot lands at (1270, 710) and the rectangle starts at (1170, 660).
    const Vector2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                          lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    c.layout = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
    c.parentRect = p;
    c.anchorMin = anchorMin;
    c.anchorMax = anchorMax;
    c.pivot = pivot;
    c.anchoredPosition = anchoredPosition;
    c.sizeDelta = sizeDelta;
    c.hasLayout = true;
    return c.layout;
}

} // namespace tf::ui
