/*
 * Keeps the fill share valid and cuts the rectangle and texture by it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

// NaN is tested first because std::clamp would return it unchanged.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

Image::LinearPart Image::LinearFill(const Rect& r) const {
    const float f = fillAmount_;
    // At y 0, height 100 and fill 0.25, the part is y 75 to 100 with v 0 to 0.25.
    if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * f;
        // Screen y runs down, texture v up.
        return fillFromEnd ? LinearPart{{r.x, r.y, r.width, h}, 0.f, 1.f - f, 1.f, 1.f}
                           : LinearPart{{r.x, r.y + r.height - h, r.width, h}, 0.f, 0.f, 1.f, f};
    }
    const float w = r.width * f;
    return fillFromEnd ? LinearPart{{r.x + r.width - w, r.y, w, r.height}, 1.f - f, 0.f, 1.f, 1.f}
                       : LinearPart{{r.x, r.y, w, r.height}, 0.f, 0.f, f, 1.f};
}

} // namespace tf::ui
