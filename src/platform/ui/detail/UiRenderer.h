#pragma once
// UiRenderer: draws every active canvas's widgets (images with their fills, raw images, text, sliders,
// themed panels and buttons, dialog backdrops, icons) and the toast, scaled from the 1280 x 720 reference canvas to the
// window.
#include <imgui.h>

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

class UiInputModule;

class UiRenderer {
public:
    // body, title: the interface's reading and display faces (each sharpest at its own size), both holding
    // the icons.
    UiRenderer(Engine& engine, ImFont& body, ImFont& title) : engine_(engine), body_(body), title_(title) {}

    // Draws onto list for a window of width x height pixels.
    void Draw(ImDrawList& list, float width, float height);

private:
    Engine& engine_;
    ImFont& body_;
    ImFont& title_;
};

} // namespace tf::ui
