/*
 * Keeps the value inside its range and tells listeners only of real changes.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // The bounds are sorted first, so a reversed range such as 10..0 works too.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    // Stored before the event fires, so a listener that reads value() sees the new one.
    value_ = v;
    onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

} // namespace tf::ui
