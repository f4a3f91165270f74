/*
 * Builds the level screen: a mode choice, a list of ten levels for each of the three crops, and a
 * start button. One handler on the canvas holds the lists and the mode panel and switches between
 * them, while the vehicle manager receives the chosen level and holds the highlight marks. Levels
 * are numbered 1 to 30 across the crops, and both managers rely on the lists being filled in that
 * order. The loading panel must already be in MenuParts, and the start button gets its action
 * later.
 */
#include "content/LevelTable.h"
#include "content/MenuParts.h"
#include "content/WidgetPrefabs.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/LevelLockingCheck.h"
#include "frontend/LevelSelecionHandler.h"
#include "frontend/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tf::content {
namespace {

constexpr int kCropModes = 3;
// Also the step between crop modes: corn opens after level 10 and cotton after level 20.
constexpr int kLevelsPerCrop = 10;
constexpr std::array<const char*, kCropModes> kCropNames{"Wheat", "Corn", "Cotton"};

// The level whose completion opens a crop mode or a level.
std::string FinishToOpen(int level, const std::string& what) {
    // Only words the hint; whether something is locked is decided elsewhere, so the number passed
    // in has to agree with that rule.
    return "Finish level " + std::to_string(level) + " to open " + what;
}

// The icon of what a level asks for.
ui::Icon TaskIcon(int level) {
    // The task comes from the level table, so an icon follows its level when the table changes.
    // Returning no icon covers a value outside the listed tasks.
    switch (TaskOfLevel(level)) {
    case LevelTask::Plane: return ui::Icon::Planer;
    case LevelTask::Plow: return ui::Icon::Plow;
    case LevelTask::Sow: return ui::Icon::Seeder;
    case LevelTask::Water: return ui::Icon::Water;
    case LevelTask::Spray: return ui::Icon::Drone;
    case LevelTask::Refuel: return ui::Icon::Fuel;
    case LevelTask::Harvest: return ui::Icon::Harvester;
    case LevelTask::Collect: return ui::Icon::Trolley;
    case LevelTask::Sell: return ui::Icon::Market;
    case LevelTask::Wash: return ui::Icon::Wash;
    }
    return ui::Icon::None;
}

// A crop mode button; its child 0 is the lock overlay, shown (and the button not interactable) until unlocked.
ui::Button* CropButton(SceneObject* parent, int cropMode, const ui::Rect& rect, bool locked) {
    const std::string crop = kCropNames[static_cast<size_t>(cropMode)];
    ui::Button* button = MakeButton(parent, crop + "Button", "", rect);
    // The overlay is made before the caption, which puts it ahead of the caption among the
    // button's children. The hint uses cropMode x 10, so cotton, mode 2, asks for level 20; wheat
    // is passed as unlocked and needs no hint.
    MakeLockOverlay(button->gameObject(), {0.f, 0.f, rect.width, rect.height}, locked,
                    FinishToOpen(cropMode * kLevelsPerCrop, crop));
    MakeLabel(button->gameObject(), "Caption", crop, {0.f, 0.f, rect.width, rect.height}, 26);
    // The overlay and this flag are set from the same value, and whoever unlocks the mode later
    // has to change both.
    button->interactable = !locked;
    return button;
}

SceneObject* BuildModes(MenuParts& parts, SceneObject* canvas, LevelSelecionHandler* handler) {
    SceneObject* modes = MakeFullPanel(canvas, "ModesPanel", Color::clear());
    MakeTitle(modes, "Title", "Choose Mode", {340.f, 30.f, 600.f, 80.f}, 48);
    MakeButton(modes, "FreeDriveButton", "Free Drive", {190.f, 160.f, 420.f, 90.f}, ui::Icon::Play)
        ->onClick.AddListener(handler, &LevelSelecionHandler::FreeMode, false);
    MakeButton(modes, "FreeCoinsButton", "Free Drive: Coins", {670.f, 160.f, 420.f, 90.f}, ui::Icon::Coins)
        ->onClick.AddListener(handler, &LevelSelecionHandler::FreeMode, true);
    for (int crop = 0; crop < kCropModes; ++crop) {
        // The buttons start at 190, 500 and 810, and the last ends at 1090, in line with the two
        // free drive buttons above.
        const ui::Rect rect{190.f + 310.f * static_cast<float>(crop), 330.f, 280.f, 150.f};
        ui::Button* button = CropButton(modes, crop, rect, crop > 0);
        button->onClick.AddListener(handler, &LevelSelecionHandler::ChallangeMode, crop);
        // The handler keeps only the corn and cotton buttons, the two that start locked.
        if (crop == 1) handler->CornMode = button->gameObject();
        if (crop == 2) handler->CottonMode = button->gameObject();
    }
    MakeButton(modes, "ModesBackButton", "Back", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Back)
        ->onClick.AddListener(parts.vehicles, &DogSelectionManager::BackFromLevelScreen);

    SceneObject* error = MakeDialogBox(modes, "CoinModeLocked", {390.f, 260.f, 500.f, 200.f}, false);
    // The level number is plain text here, so it has to be changed together with the rule the
    // handler applies.
    MakeLabel(error, "Message", "Complete level 3 to unlock coin collecting.", {20.f, 20.f, 460.f, 90.f}, 24);
    ui::Button* ok = MakeButton(error, "CoinModeLockedOkButton", "OK", {150.f, 120.f, 200.f, 60.f}, ui::Icon::Check);
    ok->onClick.AddListener(parts.menu, &MainMenuManager::CloseAds, Ref<SceneObject>(error));
    ok->cancel = true; // the notice's only way out
    handler->errorOnMode = error;
    return modes;
}

// One level button: caption (child 0), highlight mark (child 1), lock overlay (child 2), the mark of a
// finished level (child 3); locked until its lock check finds the level unlocked.
void LevelButton(MenuParts& parts, SceneObject* list, int level, int slot) {
    // Five columns and two rows: slot 7 is column 2 of row 1, so x is 140 + 420 = 560 and y is 170
    // + 200 = 370.
    const float x = 140.f + 210.f * static_cast<float>(slot % 5);
    const float y = 170.f + 200.f * static_cast<float>(slot / 5);
    const ui::Rect rect{x, y, 170.f, 150.f};
    ui::Button* button = MakeButton(list, "Level" + std::to_string(level) + "Button", std::to_string(level), rect);
    // This has to come before the overlay and the "Done" label are added, while the caption is the
    // only text made under the button.
    button->gameObject()->GetComponentInChildren<ui::Text>(true)->icon = TaskIcon(level);
    button->interactable = false;
    button->onClick.AddListener(parts.vehicles, &DogSelectionManager::SetLevelValue, level);
    SceneObject* object = button->gameObject();
    // Buttons are built in level order, so the mark of a level sits at index level - 1: level 18
    // is entry 17.
    parts.vehicles->SelectedLevel.push_back(
        MakePanel(object, "Selected", {-6.f, -6.f, rect.width + 12.f, 8.f}, MenuPalette::mark, false));
    // The overlay starts shown and the button disabled, so a level can't be picked before its
    // check has run.
    MakeLockOverlay(object, {0.f, 0.f, rect.width, rect.height}, true,
                    FinishToOpen(level - 1, "level " + std::to_string(level)));
    ui::Text* done =
        MakeLabel(object, "Completed", "Done", {0.f, rect.height - 40.f, rect.width, 34.f}, 20, ui::Icon::Check);
    done->color = MenuPalette::backdrop;
    done->gameObject()->SetActive(false);
    auto* check = object->AddComponent<LevelLockingCheck>();
    // The ID is the level number over all crops, not the slot in its list.
    check->ID = level;
    check->completedMark = done->gameObject();
}

} // namespace

void BuildLevelCanvas(MenuParts& parts) {
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* canvas = MakeScreenCanvas(parts.engine, "LevelSelectionCanvas", 2, false);
    parts.levelCanvas = canvas;
    vehicles->levelSelectionCanvas = canvas;
    auto* handler = canvas->AddComponent<LevelSelecionHandler>();
    parts.levels = handler;
    // Copied now, so the dialogs have to be built before this canvas or the handler gets no
    // loading panel.
    handler->loading = parts.loading;

    MakeFullPanel(canvas, "Backdrop", MenuPalette::farmTint);
    handler->coinsValue = MakeLabel(canvas, "LevelCoins", "0", {1120.f, 30.f, 140.f, 50.f}, 24, ui::Icon::Coins);
    for (int crop = 0; crop < kCropModes; ++crop) {
        SceneObject* list =
            MakeFullPanel(canvas, std::string(kCropNames[static_cast<size_t>(crop)]) + "Levels", Color::clear(), false);
        MakeTitle(list, "Title", std::string(kCropNames[static_cast<size_t>(crop)]) + " Levels",
                  {340.f, 40.f, 600.f, 80.f}, 48);
        for (int slot = 0; slot < kLevelsPerCrop; ++slot)
            LevelButton(parts, list, crop * kLevelsPerCrop + slot + 1, slot);
        MakeButton(list, "LevelsBackButton", "Back", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Back)
            ->onClick.AddListener(handler, &LevelSelecionHandler::BackToModes);
        // Lists are added in crop order, so the crop number passed to the mode buttons is also the
        // index of its list.
        handler->Levels.push_back(list);
    }

    // Its way on to the tractor choice is wired once that canvas exists.
    ui::Button* start = MakeButton(canvas, "LevelStartButton", "Start", {1040.f, 620.f, 200.f, 64.f}, ui::Icon::Play);
    // Hidden at first, since no level has been chosen when the screen opens.
    start->gameObject()->SetActive(false);
    parts.levelStart = start;
    vehicles->StartButton = start->gameObject();

    // Built last so that the mode choice lies over the lists. The handler and the menu manager
    // both point to this one panel.
    SceneObject* modes = BuildModes(parts, canvas, handler);
    handler->Modes = modes;
    parts.menu->Modes = modes;
}

} // namespace tf::content
