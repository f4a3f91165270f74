#pragma once
// Aniamtion: scrolls a belt's or sign's texture along u.
#include "camera/TextureScroll.h"

namespace tf {

class Aniamtion : public TextureScroll {
public:
    Aniamtion() : TextureScroll({1.f, 0.f}) {}
};

} // namespace tf
