/*
 * Builds menu widgets in layers: each richer maker calls a simpler one and then adjusts the
 * component that one attached. MakePanel lies under the boxes, covers, buttons and the slider, and
 * MakeLabel under titles, icons and button captions, so a change to either reaches all of those.
 * Objects hang from the parent passed in, canvases excepted, which are roots. The functions keep
 * no state between calls and leave values and click actions to the caller.
 */
#include "content/WidgetPrefabs.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace tf::content {

SceneObject* MakeCanvas(Engine& engine, std::string name, int sortOrder, bool shown) {
    SceneObject* root = engine.CreateObject(std::move(name));
    root->AddComponent<ui::Canvas>()->sortOrder = sortOrder;
    root->SetActive(shown);
    return root;
}

SceneObject* MakeScreenCanvas(Engine& engine, std::string name, int sortOrder, bool shown) {
    SceneObject* root = MakeCanvas(engine, std::move(name), sortOrder, shown);
    // MakeCanvas has just added the canvas, so the lookup needs no null check; the makers below
    // rely on MakePanel's image in the same way.
    root->GetComponent<ui::Canvas>()->scalesAsOne = true;
    return root;
}

SceneObject* MakePanel(SceneObject* parent, std::string name, const ui::Rect& rect, const Color& color, bool shown) {
    SceneObject* panel = parent->CreateChild(std::move(name));
    auto* image = panel->AddComponent<ui::Image>();
    image->SetRect(rect.x, rect.y, rect.width, rect.height);
    image->color = color;
    panel->SetActive(shown);
    return panel;
}

SceneObject* MakeBox(SceneObject* parent, std::string name, const ui::Rect& rect, bool shown, const Color& color) {
    SceneObject* box = MakePanel(parent, std::move(name), rect, color, shown);
    box->GetComponent<ui::Image>()->frame = ui::Frame::Panel;
    return box;
}

SceneObject* MakeDialogBox(SceneObject* parent, std::string name, const ui::Rect& rect, bool shown) {
    SceneObject* box = MakeBox(parent, std::move(name), rect, shown);
    box->GetComponent<ui::Image>()->modal = true;
    return box;
}

SceneObject* MakeLockCover(SceneObject* item, const ui::Rect& rect, bool shown, const Color& veil) {
    // The cover is a child of the item, so it starts at the item's own corner: only the width and
    // height of rect are used, and its position is ignored.
    SceneObject* cover = MakePanel(item, "Lock", {0.f, 0.f, rect.width, rect.height}, veil, shown);
    cover->GetComponent<ui::Image>()->frame = ui::Frame::Rounded;
    // The lock is a square of 60% of the height, capped at 38, and stays 6 from the right edge. A
    // 200 x 40 item gets a side of 24 at x = 170 and a font size of 16, since 16.8 is cut down.
    const float side = std::min(38.f, rect.height * 0.6f);
    MakeIcon(cover, "LockIcon", ui::Icon::Lock, {rect.width - side - 6.f, 6.f, side, side},
             static_cast<int>(side * 0.7f));
    return cover;
}

SceneObject* MakeFullPanel(SceneObject* parent, std::string name, const Color& color, bool shown) {
    // The empty rect is only a placeholder, which Stretch then replaces with the parent's full
    // area.
    SceneObject* panel = MakePanel(parent, std::move(name), {}, color, shown);
    panel->GetComponent<ui::Image>()->Stretch();
    return panel;
}

ui::Text* MakeLabel(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int fontSize,
                    ui::Icon icon) {
    SceneObject* object = parent->CreateChild(std::move(name));
    auto* label = object->AddComponent<ui::Text>();
    label->SetRect(rect.x, rect.y, rect.width, rect.height);
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = MenuPalette::text;
    // A caption lies over its whole button, so a label that took pointer hits would keep clicks
    // from the button behind it.
    label->raycastTarget = false;
    label->icon = icon;
    return label;
}

ui::Text* MakeTitle(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int fontSize) {
    ui::Text* title = MakeLabel(parent, std::move(name), std::move(text), rect, fontSize);
    title->face = ui::TextFace::Title;
    // Set after MakeLabel, which has already given the label the plain text colour.
    title->color = MenuPalette::title;
    return title;
}

ui::Text* MakeIcon(SceneObject* parent, std::string name, ui::Icon icon, const ui::Rect& rect, int fontSize,
                   const Color& color) {
    ui::Text* mark = MakeLabel(parent, std::move(name), "", rect, fontSize, icon);
    mark->color = color;
    return mark;
}

ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                       const Color& color, ui::Icon icon) {
    SceneObject* object = MakePanel(parent, std::move(name), rect, color);
    object->GetComponent<ui::Image>()->frame = ui::Frame::Button;
    // The caption fills the button in the button's own space, hence the zero origin. With neither
    // text nor icon no child is made, so code that reaches for child 0 must know which kind of
    // button it has.
    if (!caption.empty() || icon != ui::Icon::None)
        MakeLabel(object, "Caption", std::move(caption), {0.f, 0.f, rect.width, rect.height}, 22, icon);
    auto* button = object->AddComponent<ui::Button>();
    // Back buttons are the screen's way back for B and Escape; a Play or Accept button is its way on.
    button->cancel = icon == ui::Icon::Back;
    button->primary = icon == ui::Icon::Play || icon == ui::Icon::Check;
    return button;
}

// Chosen when the fifth argument is an icon. The icon has no default here, so a call that stops at
// rect goes to the overload above without ambiguity.
ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                       ui::Icon icon) {
    return MakeButton(parent, std::move(name), std::move(caption), rect, MenuPalette::button, icon);
}

ui::Slider* MakeSlider(SceneObject* parent, std::string name, const ui::Rect& rect) {
    // The panel's image is the slider's background and gives it its area.
    SceneObject* object = MakePanel(parent, std::move(name), rect, MenuPalette::lockedButton);
    return object->AddComponent<ui::Slider>();
}

} // namespace tf::content
