#pragma once
// Widget prefabs: the building blocks of the menu canvases (canvas roots, panels, labels, buttons, a slider),
// each one scene object laid out in the 1280 x 720 reference canvas.
#include "platform/art/Palette.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

#include <string>

namespace tf {
class Engine;
class SceneObject;
namespace ui {
class Button;
class Slider;
class Text;
} // namespace ui
} // namespace tf

namespace tf::content {

// A root object with a canvas; higher sort orders draw over and are hit before lower ones.
SceneObject* MakeCanvas(Engine& engine, std::string name, int sortOrder, bool shown = true);
// A filled rectangle (an image of one colour); rect is relative to the parent widget.
SceneObject* MakePanel(SceneObject* parent, std::string name, const ui::Rect& rect, const Color& color,
                       bool shown = true);
// A panel filling its parent.
SceneObject* MakeFullPanel(SceneObject* parent, std::string name, const Color& color, bool shown = true);
// A text label that does not take pointer hits.
ui::Text* MakeLabel(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect,
                    int fontSize = 24);
// A button with its caption label as child 0 (no child for an empty caption); the caller adds the click actions.
ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                       const Color& color = MenuPalette::button);
// A horizontal slider over 0..1.
ui::Slider* MakeSlider(SceneObject* parent, std::string name, const ui::Rect& rect);

} // namespace tf::content
