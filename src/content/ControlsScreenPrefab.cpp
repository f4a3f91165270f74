/*
 * Builds the hidden screen on which the drive controls are rebound. Each action gets a row with a
 * key button and a pad button; both call the ControlsMenu with that action, and the menu receives
 * their captions and the prompt so that it can change the texts.
 */
#include "content/ControlsScreenPrefab.h"

#include "content/WidgetPrefabs.h"
#include "frontend/ControlsMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

#include <string>

namespace tf::content {
namespace {

constexpr float kTop = 135.f;
constexpr float kRow = 68.f;

// Relies on MakeButton placing the text object as the button's first child; with another child in
// front, this would return the wrong text or null.
ui::Text* Caption(ui::Button* button) {
    return button->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>();
}

} // namespace

ControlsMenu* MakeControlsScreen(SceneObject* canvas) {
    SceneObject* screen = MakeFullPanel(canvas, "ControlsScreen", MenuPalette::overlay, false);
    auto* cover = screen->GetComponent<ui::Widget>();
    cover->scalesAsOne = true;
    cover->modal = true; // over the settings dialog it is opened from
    MakeBox(screen, "Frame", {190.f, 40.f, 900.f, 640.f});
    MakeTitle(screen, "Title", "Controls", {190.f, 60.f, 900.f, 60.f}, 40);
    auto* menu = screen->AddComponent<ControlsMenu>();
    for (size_t i = 0; i < DriveBindings::kActionCount; ++i) {
        // The index serves as the action's value and as its slot in both label arrays, so the
        // actions must be numbered from 0 without gaps.
        const auto action = static_cast<DriveAction>(i);
        const std::string row(DriveBindings::ActionLabel(action));
        std::string id = row; // object names carry no spaces
        std::erase(id, ' ');
        const float y = kTop + kRow * static_cast<float>(i);
        MakeLabel(screen, id + "Label", row, {230.f, y, 200.f, 60.f}, 28);
        ui::Button* keys = MakeButton(screen, id + "KeysButton", "-", {440.f, y, 300.f, 60.f});
        keys->onClick.AddListener(menu, &ControlsMenu::Listen, action);
        menu->keyLabels[i] = Caption(keys);
        ui::Button* pad = MakeButton(screen, id + "PadButton", "-", {760.f, y, 290.f, 60.f});
        pad->onClick.AddListener(menu, &ControlsMenu::NextPadControl, action);
        menu->padLabels[i] = Caption(pad);
    }
    // The prompt follows the last row, while the buttons below stay at y = 580. Six rows would put
    // it at 135 + 6 * 68 = 543, ending at 579; a seventh would run into the buttons.
    menu->prompt =
        MakeLabel(screen, "Prompt", "", {190.f, kTop + kRow * static_cast<float>(DriveBindings::kActionCount), 900.f, 36.f}, 24);
    MakeButton(screen, ControlsButtons::kDefaults, "Defaults", {330.f, 580.f, 280.f, 70.f})
        ->onClick.AddListener(menu, &ControlsMenu::RestoreDefaults);
    ui::Button* back = MakeButton(screen, ControlsButtons::kBack, "Back", {670.f, 580.f, 280.f, 70.f});
    back->cancel = true;
    back->onClick.AddListener([ref = Ref<SceneObject>(screen)] {
        if (SceneObject* s = ref.get()) s->SetActive(false);
    });
    return menu;
}

} // namespace tf::content
