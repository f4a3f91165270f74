#pragma once
// UiRenderer: draws every active canvas's widgets (images with their fills, raw images, text, sliders,
// button looks) and the toast, scaled from the 1280 x 720 reference canvas to the window.
#include <imgui.h>

namespace tf {
class Engine;
}

namespace tf::ui {

class UiInputModule;

class UiRenderer {
public:
    // font: the interface font (its own size is the sharpest to draw at).
    UiRenderer(Engine& engine, ImFont& font) : engine_(engine), font_(font) {}

    // Draws onto list for a window of width x height pixels.
    void Draw(ImDrawList& list, float width, float height);

private:
    Engine& engine_;
    ImFont& font_;
};

} // namespace tf::ui
