#include "content/MenuScene.h"

#include "content/AdPrefabs.h"
#include "content/MenuFarm.h"
#include "content/MenuParts.h"
#include "content/MenuShowroom.h"
#include "content/WidgetPrefabs.h"
#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/LevelDecider.h"
#include "frontend/LevelSelecionHandler.h"
#include "frontend/LoadingScript.h"
#include "frontend/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/files/Files.h"
#include "platform/net/Application.h"
#include "platform/ui/Toast.h"

namespace tf::content {
namespace {

// The cover hides the menu's first moments while its screens settle.
constexpr float kCoverSeconds = 0.5f;

// Moves between two canvases: hide one, show the other, with a click.
void Switch(MenuParts& parts, ui::Button* button, SceneObject* from, SceneObject* to) {
    button->onClick.AddListener(
        [menu = Ref<MainMenuManager>(parts.menu), hide = Ref<SceneObject>(from), show = Ref<SceneObject>(to)] {
            if (MainMenuManager* m = menu.get()) m->ButtonSound();
            if (SceneObject* h = hide.get()) h->SetActive(false);
            if (SceneObject* s = show.get()) s->SetActive(true);
        });
}

// What the Backs of the tractor canvas act on.
struct BackTargets {
    Ref<MainMenuManager> menu;
    Ref<DogSelectionManager> vehicles;
    Ref<SceneObject> tractors;
    Ref<SceneObject> levels;
    Ref<LevelSelecionHandler> handler;

    explicit BackTargets(const MenuParts& parts)
        : menu(parts.menu), vehicles(parts.vehicles), tractors(parts.tractorCanvas), levels(parts.levelCanvas),
          handler(parts.levels) {}

    // The level list the pick was made on, the pick still marked.
    void ToLevelList() const {
        if (MainMenuManager* m = menu.get()) m->ButtonSound();
        SetShown(tractors, false);
        SetShown(levels, true);
        if (LevelSelecionHandler* h = handler.get()) h->ReturnToLevelList();
    }
    // The machine choice goes back to the tractor choice it came from, except on the levels whose machine
    // replaces the tractor: those came from the level list.
    void FromMachines() const {
        DogSelectionManager* v = vehicles.get();
        if (!v || LevelDecider::SkipsTractorChoice(PrefsManager::GetCurrentLevel())) return ToLevelList();
        if (MainMenuManager* m = menu.get()) m->ButtonSound();
        SetShown(v->MachineSelectionPanel, false);
        SetShown(v->VehicleSelectionPanel, true);
    }
};

} // namespace

SceneObject* MakeLockOverlay(SceneObject* parent, const ui::Rect& rect, bool shown, std::string message,
                             const Color& veil) {
    SceneObject* lock = MakeLockCover(parent, rect, shown, veil);
    lock->AddComponent<ui::Button>()->onClick.AddListener([text = std::move(message)] {
        PlayEffect(&SoundManager::click);
        ui::Toast::Show(text);
    });
    return lock;
}

void OpenWithClick(MenuParts& parts, ui::Button* button, SceneObject* panel) {
    button->onClick.AddListener([menu = Ref<MainMenuManager>(parts.menu), target = Ref<SceneObject>(panel)] {
        if (SceneObject* p = target.get()) p->SetActive(true);
        if (MainMenuManager* m = menu.get()) m->ButtonSound();
    });
}

void BuildMenuScene(Engine& engine) {
    MenuParts parts(engine);
    parts.links = AppLinks::Load(Files::PersistentDataPath() / AppLinks::kFileName);
    if (!parts.links.appIdentifier.empty()) Application::SetIdentifier(parts.links.appIdentifier);
    parts.promo = CrossPromoConfig::Load(Files::PersistentDataPath() / CrossPromoConfig::kFileName);

    parts.menu = engine.CreateObject("MainMenuManager")->AddComponent<MainMenuManager>();
    parts.menu->privacyPolicyUrl = parts.links.privacyPolicy;
    parts.menu->developerPageUrl = parts.links.developerPage;
    parts.vehicles = engine.CreateObject("DogSelectionManager")->AddComponent<DogSelectionManager>();

    // Built so that every object a canvas refers to exists before it: the dialogs hold the shared panels,
    // and the main menu opens the others.
    BuildMenuDialogs(parts);
    BuildLevelCanvas(parts);
    BuildGarageCanvas(parts);
    BuildTractorCanvas(parts);
    BuildMainMenuCanvas(parts);
    BuildShowrooms(parts);
    BuildMenuFarm(parts);
    // The tractor choice opens with its decider enabled, which may skip on to the machine choice.
    Switch(parts, parts.levelStart, parts.levelCanvas, parts.tractorCanvas);
    parts.tractorBack->onClick.AddListener([back = BackTargets(parts)] { back.ToLevelList(); });
    parts.machineBack->onClick.AddListener([back = BackTargets(parts)] { back.FromMachines(); });
    Switch(parts, parts.garageBack, parts.garageCanvas, parts.menuCanvas);
    AddAdPlacement(parts.menuCanvas, Adscaller_Qor::AdLocation::MainMenu);
    AddAdPlacement(parts.tractorCanvas, Adscaller_Qor::AdLocation::Selection);

    SceneObject* cover = MakeCanvas(engine, "MenuCover", 20);
    MakeFullPanel(cover, "CoverImage", MenuPalette::backdrop);
    cover->AddComponent<LoadingScript>()->time = kCoverSeconds;
}

} // namespace tf::content
