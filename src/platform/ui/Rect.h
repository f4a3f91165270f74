#pragma once
// Axis-aligned rectangle in reference canvas pixels (origin top-left, y down), or in texture UV units.
#include "platform/math/Vector2.h"

namespace tf::ui {

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // Edges included, so a click on a button's border still counts.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect& o) const = default;
};

} // namespace tf::ui
