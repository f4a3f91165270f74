/*
 * Draws immediate-mode controls into a single ImGui window that BeginFrame opens and EndFrame
 * closes, so control calls belong between those two. Controls given a rectangle sit at absolute
 * screen positions, while the Layout ones flow from ImGui's cursor and can be nested in vertical
 * groups. Labels, boxes and textures go straight to the window's draw list; buttons, toggles and
 * scrollbars are ImGui items that draw their identity from one running counter.
 */
#include "platform/ui/detail/ImGuiGui.h"

#include "platform/render/Texture.h"
#include "platform/render/detail/GlTexture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/detail/ImGuiDraw.h"

#include <algorithm>
#include <string>

namespace tf {
namespace {
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
const ImU32 kBoxColor = IM_COL32(30, 30, 30, 170);
} // namespace

void ImGuiGui::BeginFrame(float width, float height) {
    // ImGui remembers a press or drag by id, so numbering restarts each frame: the third control
    // asked for gets id 2 again as long as the calls keep their order.
    id_ = 0;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({width, height});
    ImGui::Begin("##OnGUI", nullptr, kPanelFlags);
}

// Groups the caller left open are closed first, since ImGui needs each BeginGroup matched before
// End.
void ImGuiGui::EndFrame() {
    while (!groups_.empty()) EndVertical();
    ImGui::End();
}

// Leaves an id pushed on ImGui's stack; the caller must pop it after its item.
void ImGuiGui::Place(const ui::Rect& rect) {
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    ImGui::PushID(id_++);
}

void ImGuiGui::Label(const ui::Rect& rect, std::string_view text, const GuiStyle* style) {
    const float size = style && style->fontSize > 0 ? static_cast<float>(style->fontSize) : ImGui::GetFontSize();
    const Color c = style ? style->textColor : Color::white();
    ui::DrawTextInRect(*ImGui::GetWindowDrawList(), font_, size, {rect.x, rect.y},
                       {rect.x + rect.width, rect.y + std::max(rect.height, size * 1.2f)}, ui::ToImColor(c),
                       ui::StripRichText(text), ui::TextAnchor::UpperLeft);
}

bool ImGuiGui::Button(const ui::Rect& rect, std::string_view text) {
    Place(rect);
    const bool clicked = ImGui::Button(ui::StripRichText(text).c_str(), {rect.width, rect.height});
    ImGui::PopID();
    return clicked;
}

void ImGuiGui::Box(const ui::Rect& rect, std::string_view text) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, kBoxColor, 4.f);
    ui::DrawTextInRect(list, font_, ImGui::GetFontSize(), {rect.x, rect.y + 2.f},
                       {rect.x + rect.width, rect.y + rect.height}, IM_COL32_WHITE, ui::StripRichText(text),
                       ui::TextAnchor::UpperCenter);
}

bool ImGuiGui::Toggle(const ui::Rect& rect, bool value, std::string_view text) {
    Place(rect);
    ImGui::Checkbox(ui::StripRichText(text).c_str(), &value);
    ImGui::PopID();
    return value;
}

// A null rect means the layout form: the slider sits at ImGui's cursor and takes its width from
// the width argument.
float ImGuiGui::Scrollbar(const ui::Rect* rect, float value, float size, float lo, float hi, float width,
                          bool vertical) {
    // The handle's size is taken off the upper end, as on a scrollbar: 0 to 100 with size 30 gives
    // 0 to 70. Reversed ends are sorted first, and a size larger than the span leaves the single
    // value a, so clamp still gets a valid range.
    const float a = std::min(lo, hi), b = std::max(a, std::max(lo, hi) - std::max(size, 0.f));
    value = std::clamp(value, a, b);
    // Both branches push exactly one id, which the single PopID below relies on.
    if (rect) Place(*rect);
    else ImGui::PushID(id_++);
    if (vertical && rect) {
        ImGui::VSliderFloat("##v", {rect->width, rect->height}, &value, a, b, "");
    } else {
        ImGui::SetNextItemWidth(rect ? rect->width : width);
        ImGui::SliderFloat("##h", &value, a, b, "");
    }
    ImGui::PopID();
    return value;
}

float ImGuiGui::HorizontalScrollbar(const ui::Rect& rect, float value, float size, float left, float right) {
    return Scrollbar(&rect, value, size, left, right, rect.width, false);
}

float ImGuiGui::VerticalScrollbar(const ui::Rect& rect, float value, float size, float top, float bottom) {
    return Scrollbar(&rect, value, size, top, bottom, rect.width, true);
}

void ImGuiGui::DrawTexture(const ui::Rect& rect, const Texture* texture) {
    if (!texture) return;
    const auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(gl::GlTexture::Get(*texture)));
    ui::DrawImage(*ImGui::GetWindowDrawList(), id, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                  {0.f, 1.f}, {1.f, 0.f}, IM_COL32_WHITE);
}

// Lays the runs side by side on one line without wrapping, moving at.x on by each run's measured
// width.
void ImGuiGui::LayoutLabel(std::string_view text, const GuiStyle* style) {
    const float size = style && style->fontSize > 0 ? static_cast<float>(style->fontSize) : ImGui::GetFontSize();
    const ImU32 color = ui::ToImColor(style ? style->textColor : Color::white());
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImVec2 at = ImGui::GetCursorScreenPos();
    const float left = at.x;
    for (const ui::RichTextRun& run : ui::SplitRichText(text)) {
        ImFont& face = run.bold && bold_ ? *bold_ : font_;
        list.AddText(&face, size, at, color, run.text.c_str());
        // The second copy makes the run a pixel wider, which the advance below adds so the next
        // run keeps its distance.
        if (run.bold && !bold_) list.AddText(&face, size, {at.x + 1.f, at.y}, color, run.text.c_str());
        at.x += face.CalcTextSizeA(size, FLT_MAX, 0.f, run.text.c_str()).x + (run.bold && !bold_ ? 1.f : 0.f);
    }
    // Text put on the draw list does not move ImGui's cursor, so an empty item of the same extent
    // reserves its place.
    ImGui::Dummy({at.x - left, size});
}

bool ImGuiGui::LayoutButton(std::string_view text) {
    ImGui::PushID(id_++);
    const bool clicked = ImGui::Button(ui::StripRichText(text).c_str());
    ImGui::PopID();
    return clicked;
}

bool ImGuiGui::LayoutToggle(bool value, std::string_view text) {
    ImGui::PushID(id_++);
    ImGui::Checkbox(ui::StripRichText(text).c_str(), &value);
    ImGui::PopID();
    return value;
}

float ImGuiGui::LayoutHorizontalScrollbar(float value, float size, float left, float right, float width) {
    return Scrollbar(nullptr, value, size, left, right, width, false);
}

void ImGuiGui::LayoutSpace(float pixels) { ImGui::Dummy({0.f, pixels}); }

void ImGuiGui::BeginVertical(bool box) {
    auto& g = *groups_.emplace_back(std::make_unique<Group>());
    g.box = box;
    // The box's extent is known only once its content is laid out, so content goes to channel 1
    // and channel 0 is kept for the background.
    if (box) {
        g.splitter.Split(ImGui::GetWindowDrawList(), 2);
        g.splitter.SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
    }
    ImGui::BeginGroup();
}

void ImGuiGui::EndVertical() {
    // A surplus call is ignored, so ImGui's EndGroup is not reached without its BeginGroup.
    if (groups_.empty()) return;
    ImGui::EndGroup();
    Group& g = *groups_.back();
    if (g.box) {
        ImDrawList* list = ImGui::GetWindowDrawList();
        g.splitter.SetCurrentChannel(list, 0);
        const ImVec2 pad{6.f, 4.f};
        // EndGroup has made the whole group the last item, so these are its bounds. Content from
        // (100, 100) to (200, 150) gets a box from (94, 96) to (206, 154).
        const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
        list->AddRectFilled({lo.x - pad.x, lo.y - pad.y}, {hi.x + pad.x, hi.y + pad.y}, kBoxColor, 4.f);
        // Merging puts channel 0 before channel 1, which leaves the background under the content.
        g.splitter.Merge(list);
    }
    groups_.pop_back();
}

} // namespace tf
