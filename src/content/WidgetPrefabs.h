#pragma once
// Widget prefabs: the building blocks of the menu canvases (canvas roots, panels, labels, buttons, a slider),
// each one scene object laid out in the 1280 x 720 reference canvas.
#include "platform/art/Palette.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Theme.h"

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
// A canvas of full-screen menu screens, which grow and shrink as one block with the interface size.
SceneObject* MakeScreenCanvas(Engine& engine, std::string name, int sortOrder, bool shown = true);
// A flat filled rectangle (an image of one colour); rect is relative to the parent widget.
SceneObject* MakePanel(SceneObject* parent, std::string name, const ui::Rect& rect, const Color& color,
                       bool shown = true);
// A rounded panel of the theme (outline, soft shadow), opaque.
SceneObject* MakeBox(SceneObject* parent, std::string name, const ui::Rect& rect, bool shown = true,
                     const Color& color = MenuPalette::panel);
// A dimmed cover over a locked item, with a lock in its corner.
SceneObject* MakeLockCover(SceneObject* item, const ui::Rect& rect, bool shown,
                           const Color& veil = MenuPalette::overlay);
// A dialog: a box over a dimmed backdrop that takes every click outside it while it is shown.
SceneObject* MakeDialogBox(SceneObject* parent, std::string name, const ui::Rect& rect, bool shown = true);
// A flat panel filling its parent.
SceneObject* MakeFullPanel(SceneObject* parent, std::string name, const Color& color, bool shown = true);
// A text label that does not take pointer hits, with an icon before its text when one is given.
ui::Text* MakeLabel(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int fontSize = 24,
                    ui::Icon icon = ui::Icon::None);
// A heading in the display face.
ui::Text* MakeTitle(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int fontSize);
// An icon alone (a lock on a locked item, a mark on a done one), centred in rect.
ui::Text* MakeIcon(SceneObject* parent, std::string name, ui::Icon icon, const ui::Rect& rect, int fontSize,
                   const Color& color = MenuPalette::text);
// A themed button with its caption label (and icon) as child 0 (no child for an empty caption and no icon);
// the caller adds the click actions.
ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                       const Color& color = MenuPalette::button, ui::Icon icon = ui::Icon::None);
// The same with the theme's button colour.
ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect, ui::Icon icon);
// A horizontal slider over 0..1.
ui::Slider* MakeSlider(SceneObject* parent, std::string name, const ui::Rect& rect);

} // namespace tf::content
