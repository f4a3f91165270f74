#pragma once
// The canvases of the menu scene, built one by one into a shared record of what the screens refer to.
#include "content/AppLinks.h"
#include "content/CrossPromoConfig.h"
#include "platform/art/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"

#include <array>
#include <string>

namespace tf {
class DogSelectionManager;
class Engine;
class LevelSelecionHandler;
class MainMenuManager;
class SceneObject;
} // namespace tf

namespace tf::content {

// The menu's screen scripts and the objects that more than one canvas refers to.
struct MenuParts {
    explicit MenuParts(Engine& e) : engine(e) {}

    Engine& engine;
    MainMenuManager* menu = nullptr;
    DogSelectionManager* vehicles = nullptr;
    LevelSelecionHandler* levels = nullptr;
    AppLinks links;
    CrossPromoConfig promo;         // catalog addresses of the more-apps page and the two promos
    SceneObject* loading = nullptr; // loading panel of both hand-overs
    SceneObject* menuCanvas = nullptr;
    SceneObject* levelCanvas = nullptr;
    SceneObject* garageCanvas = nullptr;
    SceneObject* tractorCanvas = nullptr;
    std::array<SceneObject*, 2> tractorPictures{}; // tractor choice: standard and pro turntable pictures
    ui::Button* levelStart = nullptr;              // level list -> tractor choice
    ui::Button* tractorBack = nullptr;             // tractor choice -> level list
    ui::Button* machineBack = nullptr;             // machine choice -> level list
    ui::Button* garageBack = nullptr;              // garage -> main menu
};

// Dialogs over every screen: privacy, quit, not enough coins, success, reward message, loading.
void BuildMenuDialogs(MenuParts& parts);
// Mode choice and the three level lists.
void BuildLevelCanvas(MenuParts& parts);
// The vehicle browser.
void BuildGarageCanvas(MenuParts& parts);
// Tractor choice and machine choice.
void BuildTractorCanvas(MenuParts& parts);
// Main menu with its settings panel and the store panel; it opens the canvases built before it.
void BuildMainMenuCanvas(MenuParts& parts);

// Shows the object with a click (for the buttons that only open a panel).
void OpenWithClick(MenuParts& parts, ui::Button* button, SceneObject* panel);
// A lock laid over a locked control: it takes the click and answers with a short message saying what opens it.
SceneObject* MakeLockOverlay(SceneObject* parent, const ui::Rect& rect, bool shown, std::string message,
                             const Color& veil = MenuPalette::overlay);

} // namespace tf::content
