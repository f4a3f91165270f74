#pragma once
// ImGuiGui: the Gui of the windowed game, drawn with Dear ImGui in one transparent full-window panel.
#include "platform/ui/Gui.h"

#include <imgui.h>

#include <memory>
#include <vector>

namespace tf {

class ImGuiGui : public Gui {
public:
    // bold: the face of <b> stretches in layout labels; without one they are drawn twice, a pixel apart.
    explicit ImGuiGui(ImFont& font, ImFont* bold = nullptr) : font_(font), bold_(bold) {}

    // Between ImGui's NewFrame and Render.
    void BeginFrame(float width, float height);
    void EndFrame();

    void Label(const ui::Rect& rect, std::string_view text, const GuiStyle* style) override;
    bool Button(const ui::Rect& rect, std::string_view text) override;
    void Box(const ui::Rect& rect, std::string_view text) override;
    bool Toggle(const ui::Rect& rect, bool value, std::string_view text) override;
    float HorizontalScrollbar(const ui::Rect& rect, float value, float size, float left, float right) override;
    float VerticalScrollbar(const ui::Rect& rect, float value, float size, float top, float bottom) override;
    void DrawTexture(const ui::Rect& rect, const Texture* texture) override;
    void LayoutLabel(std::string_view text, const GuiStyle* style) override;
    bool LayoutButton(std::string_view text) override;
    bool LayoutToggle(bool value, std::string_view text) override;
    float LayoutHorizontalScrollbar(float value, float size, float left, float right, float width) override;
    void LayoutSpace(float pixels) override;
    void BeginVertical(bool box) override;
    void EndVertical() override;

private:
    void Place(const ui::Rect& rect);
    float Scrollbar(const ui::Rect* rect, float value, float size, float lo, float hi, float width, bool vertical);

    ImFont& font_;
    ImFont* bold_ = nullptr;
    int id_ = 0;
    struct Group {
        bool box;
        ImDrawListSplitter splitter;
    };
    std::vector<std::unique_ptr<Group>> groups_; // splitters cannot be copied
};

} // namespace tf
