#include "content/Economy.h"
#include "content/MenuParts.h"
#include "content/VehicleMeshes.h"
#include "content/WidgetPrefabs.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/LevelDecider.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tf::content {
namespace {

constexpr int kLevels = 30;

// A pro machine kind: the last digit of its levels, its objects' name, what the player reads and its price.
struct MachineOffer {
    int digit;
    const char* name;
    const char* title;
    int price;
};
constexpr std::array<MachineOffer, 6> kMachineOffers{{
    {1, "Planner", "Pro Planer", Economy::kProPlanner},
    {2, "Plow", "Pro Plow", Economy::kProPlow},
    {3, "Seeder", "Pro Seeder", Economy::kProSeeder},
    {4, "WaterTanker", "Pro Water Tanker", Economy::kProTanker},
    {5, "Robot", "Pro Robot", Economy::kProRobot},
    {7, "Harvester", "Pro Harvester", Economy::kProHarvester},
}};

std::string PriceText(int price) { return std::to_string(price) + " coins"; }

// A machine offer: price (child 0) and unlock button (child 1) while the pro machine is not owned, the
// pro machine's choice (child 2) once it is.
// The offer is a card the height of the standard machine's, its button level with the standard one.
SceneObject* MakeMachineOffer(DogSelectionManager* vehicles, SceneObject* panel, const MachineOffer& kind) {
    SceneObject* offer = MakeBox(panel, std::string("Pro") + kind.name + "Offer", {710.f, 150.f, 420.f, 420.f}, false);
    MakeLabel(offer, "ProMachinePrice", PriceText(kind.price), {20.f, 190.f, 380.f, 50.f}, 28, ui::Icon::Coins);
    MakeButton(offer, "UnlockMachineButton", "Unlock", {60.f, 330.f, 300.f, 72.f}, ui::Icon::Lock)
        ->onClick.AddListener(vehicles, &DogSelectionManager::UnlockTractorMachine, kind.price);
    ui::Button* choose = MakeButton(offer, "ProMachineButton", "Play Pro", {60.f, 330.f, 300.f, 72.f}, ui::Icon::Play);
    choose->onClick.AddListener(vehicles, &DogSelectionManager::SelectedProMachine);
    choose->gameObject()->SetActive(false);
    MakeTitle(offer, "ProMachineName", kind.title, {20.f, 60.f, 380.f, 80.f}, 40);
    return offer;
}

// "Owned" with a tick, over a tractor's choice button: a tractor the player may drive.
void MakeOwnedMark(SceneObject* parent, const ui::Rect& rect) {
    MakeLabel(parent, "OwnedMark", "Owned", rect, 24, ui::Icon::Check)->color = MenuPalette::mark;
}

SceneObject* BuildTractorChoice(MenuParts& parts, SceneObject* canvas) {
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* panel = MakeFullPanel(canvas, "TractorChoicePanel", MenuPalette::farmTint);
    MakeTitle(panel, "Title", "Choose Tractor", {340.f, 30.f, 600.f, 80.f}, 48);
    SceneObject* standard = MakeBox(panel, "StandardTractorCard", {150.f, 150.f, 420.f, 420.f});
    parts.tractorPictures[0] =
        MakePanel(standard, "StandardTractorImage", {0.f, 0.f, 420.f, 300.f}, MenuPalette::panel);
    MakeOwnedMark(standard, {60.f, 302.f, 300.f, 34.f});
    ui::Button* owned = MakeButton(standard, "StandardTractorButton", "Standard Tractor", {60.f, 340.f, 300.f, 72.f});
    owned->onClick.AddListener(vehicles, &DogSelectionManager::Ps_PlayEvent, 0);
    // The pad's focus starts on the tractor every player owns, not on the locked offer beside it.
    owned->primary = true;

    // The card shows the turning tractor under the offer; the offer's own children are what a purchase
    // switches: price, unlock and lock while it is for sale, the choice (with its owned mark) once bought.
    SceneObject* card = MakeBox(panel, "ProTractorCard", {710.f, 150.f, 420.f, 420.f});
    parts.tractorPictures[1] = MakePanel(card, "ProTractorImage", {0.f, 0.f, 420.f, 300.f}, MenuPalette::panel);
    SceneObject* pro = MakePanel(card, "ProTractorOffer", {0.f, 0.f, 420.f, 420.f}, Color::clear());
    pro->GetComponent<ui::Image>()->raycastTarget = false;
    // The price sits between the picture and the unlock button, clear of both.
    MakeLabel(pro, "ProTractorPrice", "Pro Tractor: " + PriceText(Economy::kProTractor), {20.f, 302.f, 380.f, 34.f}, 24,
              ui::Icon::Coins);
    MakeButton(pro, "UnlockProTractorButton", "Unlock", {90.f, 342.f, 240.f, 66.f}, ui::Icon::Lock)
        ->onClick.AddListener(vehicles, &DogSelectionManager::UnlockProTractor, Economy::kProTractor);
    MakeLockOverlay(pro, {0.f, 0.f, 420.f, 300.f}, true,
                    "Unlock the Pro Tractor for " + PriceText(Economy::kProTractor), MenuPalette::pictureVeil)
        ->name = "ProTractorLock";
    ui::Button* choose = MakeButton(pro, "ProTractorButton", "Pro Tractor", {60.f, 340.f, 300.f, 72.f});
    choose->onClick.AddListener(vehicles, &DogSelectionManager::Ps_PlayEvent, 1);
    MakeOwnedMark(choose->gameObject(), {0.f, -38.f, 300.f, 34.f});
    choose->gameObject()->SetActive(false);
    vehicles->ProTractorPurchase = pro;

    parts.tractorBack = MakeButton(panel, "TractorBackButton", "Back", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Back);
    return panel;
}

SceneObject* BuildMachineChoice(MenuParts& parts, SceneObject* canvas) {
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* panel = MakeFullPanel(canvas, "MachineChoicePanel", MenuPalette::farmTint, false);
    MakeTitle(panel, "Title", "Choose Machine", {340.f, 30.f, 600.f, 80.f}, 48);
    MakeLabel(panel, "MachineCoinsLabel", "Coins", {1000.f, 30.f, 120.f, 50.f}, 24, ui::Icon::Coins);
    vehicles->ls_cointext = MakeLabel(panel, "MachineCoins", "0", {1120.f, 30.f, 140.f, 50.f});
    // The standard card: the chosen tractor beside the level's machine, over the standard choice.
    SceneObject* card = MakeBox(panel, "StandardMachineCard", {150.f, 150.f, 420.f, 420.f});
    vehicles->TractorForLevels = {
        MakePanel(card, "StandardTractorModel", {0.f, 0.f, 180.f, 300.f}, MenuPalette::panel, false),
        MakePanel(card, "ProTractorModel", {0.f, 0.f, 180.f, 300.f}, MenuPalette::panel, false)};

    std::array<Ref<SceneObject>, 10> models{};
    std::array<Ref<SceneObject>, 10> offers{};
    for (const MachineOffer& kind : kMachineOffers) {
        const auto digit = static_cast<size_t>(kind.digit);
        models[digit] =
            MakePanel(card, std::string(kind.name) + "Model", {184.f, 0.f, 236.f, 300.f}, MenuPalette::panel, false);
        offers[digit] = MakeMachineOffer(vehicles, panel, kind);
    }
    // Levels of one machine kind share its model and offer, so an unlock shows in all of them.
    for (int level = 1; level <= kLevels; ++level) {
        vehicles->LevelsMachines.push_back(models[static_cast<size_t>(level % 10)]);
        vehicles->SelectedMachinePanel.push_back(offers[static_cast<size_t>(level % 10)]);
    }

    ui::Button* simple = MakeButton(card, "SimpleMachineButton", "Standard Machine", {60.f, 330.f, 300.f, 72.f});
    simple->onClick.AddListener(vehicles, &DogSelectionManager::SelectedSimpleMachine);
    simple->primary = true;
    parts.machineBack = MakeButton(panel, "MachineBackButton", "Back", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Back);
    return panel;
}

} // namespace

void BuildGarageCanvas(MenuParts& parts) {
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* canvas = MakeScreenCanvas(parts.engine, "GarageCanvas", 1, false);
    parts.garageCanvas = canvas;
    vehicles->dogSelectionCanvas = canvas;

    MakeFullPanel(canvas, "Backdrop", MenuPalette::backdrop);
    MakeTitle(canvas, "Title", "Garage", {340.f, 30.f, 600.f, 80.f}, 48);
    MakeLabel(canvas, "GarageCoinsLabel", "Coins", {1000.f, 30.f, 120.f, 50.f}, 24, ui::Icon::Coins);
    vehicles->coinText = MakeLabel(canvas, "GarageCoins", "0", {1120.f, 30.f, 140.f, 50.f});
    vehicles->selectedDogArray = {
        MakePanel(canvas, "GarageVehicle0", {390.f, 150.f, 500.f, 300.f}, MenuPalette::button),
        MakePanel(canvas, "GarageVehicle1", {390.f, 150.f, 500.f, 300.f}, MenuPalette::mark, false)};
    // The lock of every other locked item, under a lighter veil: the tractor for sale stays in view, even
    // under the dialog a purchase may bring up.
    vehicles->lockSprite = MakePanel(canvas, "GarageLock", {390.f, 150.f, 500.f, 300.f}, Color::clear(), false);
    MakeLockCover(vehicles->lockSprite.get(), {0.f, 0.f, 500.f, 300.f}, true, MenuPalette::pictureVeil);

    // The colour buttons show their tractor; a locked one can still be looked at before buying it.
    for (int entry = 0; entry < 2; ++entry) {
        const float x = 440.f + 220.f * static_cast<float>(entry);
        ui::Button* colour =
            MakeButton(canvas, "GarageEntry" + std::to_string(entry), "", {x, 470.f, 180.f, 60.f}, MenuPalette::panel);
        colour->onClick.AddListener(vehicles, &DogSelectionManager::ShowEntry, entry);
        SceneObject* card = colour->gameObject();
        MakeLockCover(card, {0.f, 0.f, 180.f, 60.f}, entry > 0);
        // A chip of the paint itself, so the button says its colour before its caption is read.
        MakePanel(card, "Swatch", {14.f, 16.f, 28.f, 28.f}, TractorPaint(entry))
            ->GetComponent<ui::Image>()
            ->raycastTarget = false;
        MakeLabel(card, "Caption", entry == 0 ? "Standard" : "Pro", {44.f, 0.f, 136.f, 60.f});
        vehicles->selectedDogPanel.push_back(card);
    }

    ui::Button* unlock = MakeButton(canvas, "UnlockVehicleButton", "Unlock " + PriceText(Economy::kProTractor),
                                    {880.f, 560.f, 320.f, 64.f}, ui::Icon::Lock);
    unlock->onClick.AddListener(vehicles, &DogSelectionManager::UnlockDog, Economy::kProTractor);
    unlock->gameObject()->SetActive(false);
    vehicles->unlockButton = unlock->gameObject();
    ui::Button* previous =
        MakeButton(canvas, "GaragePrevButton", "", {250.f, 260.f, 100.f, 80.f}, ui::Icon::ChevronLeft);
    previous->onClick.AddListener(vehicles, &DogSelectionManager::OnBackPressed);
    previous->gameObject()->SetActive(false);
    vehicles->backBtn = previous->gameObject();
    ui::Button* next = MakeButton(canvas, "GarageNextButton", "", {930.f, 260.f, 100.f, 80.f}, ui::Icon::ChevronRight);
    next->onClick.AddListener(vehicles, &DogSelectionManager::OnNextPressed);
    vehicles->nextBtn = next->gameObject();

    ui::Button* play = MakeButton(canvas, "GaragePlayButton", "Play", {490.f, 560.f, 300.f, 64.f}, ui::Icon::Play);
    play->onClick.AddListener(vehicles, &DogSelectionManager::SelectDogPlay);
    play->onClick.AddListener([garage = Ref<SceneObject>(canvas)] {
        if (SceneObject* g = garage.get()) g->SetActive(false);
    });
    vehicles->Play = play->gameObject();
    parts.garageBack = MakeButton(canvas, "GarageBackButton", "Back", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Back);
}

void BuildTractorCanvas(MenuParts& parts) {
    SceneObject* canvas = MakeScreenCanvas(parts.engine, "TractorSelectionCanvas", 3, false);
    parts.tractorCanvas = canvas;
    SceneObject* tractors = BuildTractorChoice(parts, canvas);
    SceneObject* machines = BuildMachineChoice(parts, canvas);
    parts.vehicles->VehicleSelectionPanel = tractors;
    parts.vehicles->MachineSelectionPanel = machines;
    canvas->AddComponent<LevelDecider>()->VehicleSel_VS_Machine = {tractors, machines};
}

} // namespace tf::content
