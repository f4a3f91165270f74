#include "content/WidgetPrefabs.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tf::content {

SceneObject* MakeCanvas(Engine& engine, std::string name, int sortOrder, bool shown) {
    SceneObject* root = engine.CreateObject(std::move(name));
    root->AddComponent<ui::Canvas>()->sortOrder = sortOrder;
    root->SetActive(shown);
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

SceneObject* MakeFullPanel(SceneObject* parent, std::string name, const Color& color, bool shown) {
    SceneObject* panel = MakePanel(parent, std::move(name), {}, color, shown);
    panel->GetComponent<ui::Image>()->Stretch();
    return panel;
}

ui::Text* MakeLabel(SceneObject* parent, std::string name, std::string text, const ui::Rect& rect, int fontSize) {
    SceneObject* object = parent->CreateChild(std::move(name));
    auto* label = object->AddComponent<ui::Text>();
    label->SetRect(rect.x, rect.y, rect.width, rect.height);
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = MenuPalette::text;
    label->raycastTarget = false;
    return label;
}

ui::Button* MakeButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                       const Color& color) {
    SceneObject* object = MakePanel(parent, std::move(name), rect, color);
    if (!caption.empty()) MakeLabel(object, "Caption", std::move(caption), {0.f, 0.f, rect.width, rect.height}, 22);
    return object->AddComponent<ui::Button>();
}

ui::Slider* MakeSlider(SceneObject* parent, std::string name, const ui::Rect& rect) {
    SceneObject* object = MakePanel(parent, std::move(name), rect, MenuPalette::lockedButton);
    return object->AddComponent<ui::Slider>();
}

} // namespace tf::content
