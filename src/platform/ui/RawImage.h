#pragma once
// RawImage: a texture (a picture, a camera's render target) drawn in its widget rectangle.
#include "platform/ui/Widget.h"

#include <memory>

namespace tf {
class Texture;
} // namespace tf

namespace tf::ui {

class RawImage : public Widget {
public:
    RawImage() { raycastTarget = true; }

    std::shared_ptr<Texture> texture; // nothing is drawn while unset
    Rect uvRect{0.f, 0.f, 1.f, 1.f};  // part of the texture shown, in UV units
};

} // namespace tf::ui
