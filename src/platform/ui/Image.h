#pragma once
// Image: a sprite or flat colour in its widget rectangle, optionally drawn only partly (a progress bar).
#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"

#include <memory>
#include <string>

namespace tf {
class Texture;
} // namespace tf

namespace tf::ui {

class Image : public Widget {
public:
    // Simple draws the whole image; Filled draws the share fillAmount of it.
    enum class Type { Simple, Filled };
    // How a filled image grows: from the left edge, from the bottom edge, or clockwise around its centre.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() { raycastTarget = true; }

    std::string sprite;               // name of a sprite the renderer knows; empty: flat colour
    std::shared_ptr<Texture> texture; // drawn instead of the named sprite when set
    Frame frame = Frame::Flat;        // how the theme frames it (flat, panel, button)
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal and vertical fills grow from the right or top edge instead of the left or bottom one.
    bool fillFromEnd = false;
    // A filled image's unfilled share is drawn in this colour under the fill (clear: not drawn), so a bar
    // shows how far it has still to go.
    Color track = Color::clear();
    // Degrees clockwise on screen about the rectangle's centre; whole (Simple) images only. Default 0.
    float rotation = 0.f;

    // What a Horizontal or Vertical fill draws of the rectangle r: that part, and the share of the texture it
    // shows (u left to right, v bottom to top, each 0..1). An empty part when nothing is filled.
    struct LinearPart {
        Rect rect;
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    };
    LinearPart LinearFill(const Rect& r) const;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.f;
};

} // namespace tf::ui
