#include "platform/ui/UiFocusModule.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {
namespace {

Rect RectOf(const Button& b) {
    const Widget* w = b.GetComponent<Widget>();
    return w ? w->ScreenRect() : Rect{};
}

Vector2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// A cover over the whole canvas that takes the pointer: what a dialog on a HUD stands on.
bool InsideCover(const Button& b, const SceneObject& canvas) {
    for (const Transform* t = b.transform().parent(); t && t->gameObject() != &canvas; t = t->parent()) {
        const Widget* w = t->gameObject()->GetComponent<Widget>();
        if (!w || !w->enabled() || !w->raycastTarget) continue;
        const Rect r = w->ScreenRect();
        if (r.x <= 1.f && r.y <= 1.f && r.x + r.width >= Canvas::kReferenceWidth - 1.f &&
            r.y + r.height >= Canvas::kReferenceHeight - 1.f)
            return true;
    }
    return false;
}

// The rows of buttons, top to bottom: a button starts a new row when its centre lies below the first of the
// current row by more than half the smaller height.
std::vector<std::vector<Button*>> Rows(const std::vector<Button*>& ordered) {
    std::vector<std::vector<Button*>> rows;
    float rowY = 0.f, rowH = 0.f;
    for (Button* b : ordered) {
        const Rect r = RectOf(*b);
        const float y = Centre(r).y;
        if (rows.empty() || y - rowY > 0.5f * std::min(rowH, r.height)) {
            rows.push_back({});
            rowY = y;
            rowH = r.height;
        }
        rows.back().push_back(b);
    }
    for (auto& row : rows)
        std::stable_sort(row.begin(), row.end(), [](Button* a, Button* b) { return RectOf(*a).x < RectOf(*b).x; });
    return rows;
}

} // namespace

std::vector<Button*> UiFocusModule::Reachable(const Engine& engine) {
    std::vector<Button*> out;
    for (const Canvas* canvas : Canvas::ActiveCanvases(engine)) {
        if (canvas->pointerOnly) continue;
        for (Button* b : canvas->gameObject()->GetComponentsInChildren<Button>()) {
            if (!b->enabled() || !b->interactable) continue;
            if (canvas->keysDrive && !InsideCover(*b, *canvas->gameObject())) continue;
            const Rect r = RectOf(*b);
            if (r.width <= 0.f || r.height <= 0.f) continue;
            if (Canvas::HitTestAll(engine, Centre(r)) == b) out.push_back(b);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Button* a, Button* b) { return Centre(RectOf(*a)).y < Centre(RectOf(*b)).y; });
    std::vector<Button*> ordered;
    for (const auto& row : Rows(out)) ordered.insert(ordered.end(), row.begin(), row.end());
    return ordered;
}

Button* UiFocusModule::focused() const { return shown_ ? focus_.get() : nullptr; }

void UiFocusModule::FrameBegin() {
    const InputModule* input = engine_.GetModule<InputModule>();
    if (!input || keysTaken_) return;
    const GamepadState* pad = GamepadModule::Current();
    const bool padOn = pad != nullptr;
    const bool up = input->GetKeyDown(KeyCode::UpArrow) || (padOn && pad->menuUp);
    const bool down = input->GetKeyDown(KeyCode::DownArrow) || (padOn && pad->menuDown);
    const bool left = input->GetKeyDown(KeyCode::LeftArrow) || (padOn && pad->menuLeft);
    const bool right =
        input->GetKeyDown(KeyCode::RightArrow) || input->GetKeyDown(KeyCode::Tab) || (padOn && pad->menuRight);
    const bool accept = input->GetKeyDown(KeyCode::Return) || (padOn && pad->accept);
    const bool back = input->GetKeyDown(KeyCode::Escape) || (padOn && pad->back);

    // A pointer going down puts the ring away: the player is using the screen itself.
    const bool pointerDown =
        input->GetKeyDown(KeyCode::Mouse0) ||
        std::any_of(input->touches().begin(), input->touches().end(), [](const Touch& t) { return t.began; });
    if (pointerDown) shown_ = false;
    if (!shown_ && !(up || down || left || right || accept || back)) return;

    const std::vector<Button*> reach = Reachable(engine_);
    if (reach.empty()) {
        // Nothing on screen takes the focus (keys drive): the ring goes and the next dialog starts it afresh.
        shown_ = false;
        focus_ = nullptr;
        return;
    }
    if (back) {
        // The way back is the same whether or not the ring was shown; alone it does not show the ring.
        for (Button* b : reach)
            if (b->cancel) {
                b->Press();
                return;
            }
        if (!shown_ && !(up || down || left || right || accept)) return;
    }
    Button* current = focus_.get();
    const auto main = std::find_if(reach.begin(), reach.end(), [](Button* b) { return b->primary; });
    // A new main button means a new screen or dialog, even where the focused button is still in reach
    // beside it (an ad's banner on a canvas of its own).
    const bool newScreen = main != reach.end() && *main != main_.get();
    main_ = main != reach.end() ? *main : nullptr;
    if (!current || newScreen || std::find(reach.begin(), reach.end(), current) == reach.end()) {
        // What is on screen changed (or the ring just came up): the focus starts on its main button.
        current = reach.empty() ? nullptr : (main != reach.end() ? *main : reach.front());
        focus_ = current;
        const bool fresh = !shown_;
        shown_ = true;
        if (!current || !(fresh && accept)) return;
    } else if (!shown_) {
        // The first press shows where the focus is; only accept acts on it at once.
        shown_ = true;
        if (!accept) return;
    }
    if (accept) {
        current->Press();
        return;
    }
    const auto at = std::find(reach.begin(), reach.end(), current);
    const auto n = static_cast<std::ptrdiff_t>(reach.size());
    const std::ptrdiff_t i = at - reach.begin();
    if (left || right) {
        focus_ = reach[static_cast<size_t>((i + (right ? 1 : n - 1)) % n)];
        return;
    }
    if (!up && !down) return;
    const std::vector<std::vector<Button*>> rows = Rows(reach);
    size_t row = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), current) != rows[r].end()) row = r;
    const size_t next = (row + (down ? 1 : rows.size() - 1)) % rows.size();
    const float x = Centre(RectOf(*current)).x;
    focus_ = *std::min_element(rows[next].begin(), rows[next].end(), [&](Button* a, Button* b) {
        return std::fabs(Centre(RectOf(*a)).x - x) < std::fabs(Centre(RectOf(*b)).x - x);
    });
}

} // namespace tf::ui
