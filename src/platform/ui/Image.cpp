#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tf::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

} // namespace tf::ui
