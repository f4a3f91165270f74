#pragma once
// Text: a label drawn in its widget rectangle.
#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"

#include <string>

namespace tf::ui {

// Where a label's text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Widget {
public:
    Text() { raycastTarget = true; }

    std::string text;
    int fontSize = 24; // reference pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    TextFace face = TextFace::Body;
    Icon icon = Icon::None; // drawn before the text, in the text's colour
    // A dark rim round the letters, for a label drawn straight over the moving scene (clouds, pale ground).
    bool outlined = false;
};

} // namespace tf::ui
