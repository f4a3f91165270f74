/*
 * Each widget call appends one Call to calls_ and answers at once from input queued beforehand, so
 * OnGUI code takes its branches without a screen. Placed and layout variants share the same
 * queues: clicks are matched by text, drags by the scrollbar's position in the frame. BeginFrame
 * has to run before a frame's widget calls, since it empties the record and restarts the scrollbar
 * count. Queued input survives it and waits until a matching widget takes it.
 */
#include "platform/ui/RecordingGui.h"

#include <algorithm>

namespace tf {

void RecordingGui::BeginFrame() {
    calls_.clear();
    // Drags are addressed by number, so without this reset the next frame's first scrollbar would
    // no longer be 0.
    scrollbarIndex_ = 0;
}

std::vector<std::string> RecordingGui::Texts(Kind kind) const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.kind == kind) out.push_back(c.text);
    return out;
}

bool RecordingGui::Shows(Kind kind, std::string_view text) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind && c.text == text; });
}

bool RecordingGui::TakeClick(std::map<std::string, int, std::less<>>& clicks, std::string_view text) {
    auto it = clicks.find(text);
    if (it == clicks.end()) return false;
    // Uses up one click. With 2 queued, the first two calls return true and the second erases the
    // entry, so a third finds nothing.
    if (--it->second == 0) clicks.erase(it);
    return true;
}

float RecordingGui::Scrollbar(Kind kind, const ui::Rect& rect, bool layout, float value, float size, float lo,
                              float hi) {
    // Advances for every scrollbar, dragged or not: horizontal, vertical and layout ones share one
    // numbering.
    const int index = scrollbarIndex_++;
    if (auto it = scrollbarDrags_.find(index); it != scrollbarDrags_.end()) {
        value = it->second;
        scrollbarDrags_.erase(it);
    }
    // The thumb covers size of the range, so the value stops size short of the far end.
    const float a = std::min(lo, hi), b = std::max(lo, hi) - std::max(size, 0.f);
    // The inner max keeps the upper bound from dropping below a, which std::clamp requires. For
    // 0..10 and size 3, a value of 9 becomes 7; with size 12, b is -2 and the value is held at 0.
    value = std::clamp(value, a, std::max(a, b));
    calls_.push_back({kind, {}, rect, value, layout, 0});
    return value;
}

void RecordingGui::Label(const ui::Rect& rect, std::string_view text, const GuiStyle* style) {
    calls_.push_back({Kind::Label, std::string(text), rect, 0.f, false, style ? style->fontSize : 0});
}

bool RecordingGui::Button(const ui::Rect& rect, std::string_view text) {
    calls_.push_back({Kind::Button, std::string(text), rect, 0.f, false, 0});
    return TakeClick(buttonClicks_, text);
}

void RecordingGui::Box(const ui::Rect& rect, std::string_view text) {
    calls_.push_back({Kind::Box, std::string(text), rect, 0.f, false, 0});
}

bool RecordingGui::Toggle(const ui::Rect& rect, bool value, std::string_view text) {
    // Flips before recording, so the Call holds the same state the caller gets back.
    if (TakeClick(toggleClicks_, text)) value = !value;
    calls_.push_back({Kind::Toggle, std::string(text), rect, value ? 1.f : 0.f, false, 0});
    return value;
}

float RecordingGui::HorizontalScrollbar(const ui::Rect& rect, float value, float size, float left, float right) {
    return Scrollbar(Kind::HorizontalScrollbar, rect, false, value, size, left, right);
}

float RecordingGui::VerticalScrollbar(const ui::Rect& rect, float value, float size, float top, float bottom) {
    return Scrollbar(Kind::VerticalScrollbar, rect, false, value, size, top, bottom);
}

void RecordingGui::DrawTexture(const ui::Rect& rect, const Texture* texture) {
    // A null texture is recorded too, told apart by its empty text.
    calls_.push_back({Kind::Texture, texture ? "texture" : "", rect, 0.f, false, 0});
}

void RecordingGui::LayoutLabel(std::string_view text, const GuiStyle* style) {
    calls_.push_back({Kind::Label, std::string(text), {}, 0.f, true, style ? style->fontSize : 0});
}

bool RecordingGui::LayoutButton(std::string_view text) {
    calls_.push_back({Kind::Button, std::string(text), {}, 0.f, true, 0});
    return TakeClick(buttonClicks_, text);
}

bool RecordingGui::LayoutToggle(bool value, std::string_view text) {
    if (TakeClick(toggleClicks_, text)) value = !value;
    calls_.push_back({Kind::Toggle, std::string(text), {}, value ? 1.f : 0.f, true, 0});
    return value;
}

float RecordingGui::LayoutHorizontalScrollbar(float value, float size, float left, float right, float width) {
    return Scrollbar(Kind::HorizontalScrollbar, {0, 0, width, 0}, true, value, size, left, right);
}

void RecordingGui::LayoutSpace(float pixels) { calls_.push_back({Kind::Space, {}, {}, pixels, true, 0}); }

void RecordingGui::BeginVertical(bool box) {
    calls_.push_back({Kind::BeginVertical, box ? "box" : "", {}, 0.f, true, 0});
}

void RecordingGui::EndVertical() { calls_.push_back({Kind::EndVertical, {}, {}, 0.f, true, 0}); }

} // namespace tf
