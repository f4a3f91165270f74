#pragma once
// Gui: the immediate-mode GUI that scripts draw in OnGUI: placed controls (screen pixels, origin top-left,
// y down) and a one-column automatic layout from the top-left corner.
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

#include <string_view>

namespace tf {

class Texture;

// Text look of a label; fontSize 0 keeps the default size.
struct GuiStyle {
    int fontSize = 0;
    Color textColor = Color::white();
};

class Gui {
public:
    virtual ~Gui() = default;

    // Placed controls.
    virtual void Label(const ui::Rect& rect, std::string_view text, const GuiStyle* style = nullptr) = 0;
    // True in the frame the button is clicked.
    virtual bool Button(const ui::Rect& rect, std::string_view text) = 0;
    virtual void Box(const ui::Rect& rect, std::string_view text) = 0;
    // Returns the new state.
    virtual bool Toggle(const ui::Rect& rect, bool value, std::string_view text) = 0;
    // value runs from left to right - size (size: the thumb's share of the range); returns the new value.
    virtual float HorizontalScrollbar(const ui::Rect& rect, float value, float size, float left, float right) = 0;
    virtual float VerticalScrollbar(const ui::Rect& rect, float value, float size, float top, float bottom) = 0;
    virtual void DrawTexture(const ui::Rect& rect, const Texture* texture) = 0;

    // Automatic layout, one control below the other.
    virtual void LayoutLabel(std::string_view text, const GuiStyle* style = nullptr) = 0;
    virtual bool LayoutButton(std::string_view text) = 0;
    virtual bool LayoutToggle(bool value, std::string_view text) = 0;
    virtual float LayoutHorizontalScrollbar(float value, float size, float left, float right, float width) = 0;
    virtual void LayoutSpace(float pixels) = 0;
    // A group of layout controls, drawn on a box when box is true.
    virtual void BeginVertical(bool box) = 0;
    virtual void EndVertical() = 0;
};

} // namespace tf
