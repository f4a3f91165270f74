#pragma once
// WaterAnimation: scrolls the water's texture along -v, so the water seems to flow.
#include "camera/TextureScroll.h"

namespace tf {

class WaterAnimation : public TextureScroll {
public:
    WaterAnimation() : TextureScroll({0.f, -1.f}) {}
};

} // namespace tf
