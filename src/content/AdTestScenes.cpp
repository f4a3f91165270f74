/*
 * Builds two scenes for trying advertisements by hand, with plain panels in place of real screens.
 * Each builder first makes sure the ad services exist, then makes a canvas, puts the scene's test
 * component on it and wires the buttons to that component's methods. The panels are also stored in
 * the component's fields, which gives it the objects to work on. The builders run through the
 * registry, under the ids and names given in RegisterAdTestScenes.
 */
#include "content/AdTestScenes.h"

#include "ads/AdsTest_Qor.h"
#include "ads/DestroyAdsLoadPannel.h"
#include "ads/GamePlayTest_Qor.h"
#include "ads/Native_AdsController.h"
#include "ads/Test_AdsCaller.h"
#include "content/AdPrefabs.h"
#include "content/AdsConfig.h"
#include "content/WidgetPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/ui/Button.h"

#include <array>
#include <utility>

namespace tf::content {
namespace {

// Centred on x = 640, as are the buttons placed with Row(490, ...), which are 300 wide.
constexpr ui::Rect kTitle{240.f, 30.f, 800.f, 70.f};

// Rows are 80 apart and 64 high, leaving a gap of 16: row 0 starts at y = 140 and row 2 at 300.
ui::Rect Row(float x, int row) { return {x, 140.f + 80.f * static_cast<float>(row), 300.f, 64.f}; }

// Started without the splash, a test scene brings the ad services itself.
void EnsureAdServices(Engine& engine) {
    // The services survive scene loads, so without this check moving from one test scene to the
    // other would create a second set.
    if (!HasAdServices(engine))
        MakeAdServices(engine, AdsConfig::Load(Files::PersistentDataPath() / AdsConfig::kFileName));
}

// Screens of one canvas all fill it, so each builder passes true for shown to just one of them,
// the screen its scene opens with.
SceneObject* MakeScreen(SceneObject* canvas, std::string name, std::string title, bool shown) {
    SceneObject* panel = MakeFullPanel(canvas, std::move(name), MenuPalette::backdrop, shown);
    MakeLabel(panel, "Title", std::move(title), kTitle, 44);
    return panel;
}

void BuildCallsPanel(SceneObject* canvas) {
    SceneObject* panel = MakePanel(canvas, "AdCallsPanel", {840.f, 110.f, 420.f, 600.f}, MenuPalette::panel);
    auto* calls = panel->AddComponent<Test_AdsCaller>();
    // The native panel hangs from the canvas, not from this panel, so its rectangle is in canvas
    // coordinates: x from 20 to 660, clear of the calls panel that starts at 840.
    calls->native_AdsController = MakeNativeAdPanel(canvas, {20.f, 540.f, 640.f, 160.f});
    // Each name serves as the button's label and, with "Button" added, as its object name. The
    // size is written out, so removing an entry without lowering it would leave a null name and a
    // null method for the loop below.
    const std::array<std::pair<const char*, void (Test_AdsCaller::*)()>, 8> buttons{{
        {"NativeAdsCall", &Test_AdsCaller::NativeAdsCall},
        {"BannerRequest", &Test_AdsCaller::BannerRequest},
        {"ShowApplovineInterstitail", &Test_AdsCaller::ShowApplovineInterstitail},
        {"ShowApplovinRewarded", &Test_AdsCaller::ShowApplovinRewarded},
        {"AdmobInterstial", &Test_AdsCaller::AdmobInterstial},
        {"AdmobRewardedVideo", &Test_AdsCaller::AdmobRewardedVideo},
        {"ShowVideoNetworkAd", &Test_AdsCaller::ShowVideoNetworkAd},
        {"ShowVideoNetworkRewardedAd", &Test_AdsCaller::ShowVideoNetworkRewardedAd},
    }};
    int row = 0;
    for (const auto& [name, op] : buttons) {
        // The eighth button, row 7, starts at 20 + 490 = 510 and ends at 570, inside the panel's
        // height of 600. A ninth would run past the bottom edge.
        MakeButton(panel, std::string(name) + "Button", name,
                   {20.f, 20.f + 70.f * static_cast<float>(row++), 380.f, 60.f})
            ->onClick.AddListener(calls, op);
    }
}

void BuildAdsTestScene(Engine& engine) {
    EnsureAdServices(engine);
    SceneObject* canvas = MakeCanvas(engine, "AdsTestCanvas", 0);
    auto* screens = canvas->AddComponent<AdsTest_Qor>();
    SceneObject* menu = MakeScreen(canvas, "MainMenuPannel", "Main menu (test)", true);
    SceneObject* selection = MakeScreen(canvas, "SelectionPannel", "Selection (test)", false);
    AddAdPlacement(menu, Adscaller_Qor::AdLocation::MainMenu);
    AddAdPlacement(selection, Adscaller_Qor::AdLocation::Selection);
    screens->MainMenuPannel = menu;
    screens->selectionPannel = selection;

    // Both screens get the same three buttons in the same places, including the one that leads to
    // the screen itself.
    for (SceneObject* screen : {menu, selection}) {
        MakeButton(screen, "BtnMainMenu", "Main menu", Row(60.f, 0))
            ->onClick.AddListener(screens, &AdsTest_Qor::BtnMainMenu);
        MakeButton(screen, "BtnSelection", "Selection", Row(60.f, 1))
            ->onClick.AddListener(screens, &AdsTest_Qor::BtnSelection);
        MakeButton(screen, "BtnGamePlay", "Game play", Row(60.f, 2))
            ->onClick.AddListener(screens, &AdsTest_Qor::BtnGamePlay);
    }
    // The calls panel belongs to the canvas and not to a screen, so hiding either screen does not
    // hide it.
    BuildCallsPanel(canvas);
}

// An end panel: its placement, an ad-loading cover that removes itself, and the ways back.
SceneObject* MakeEndPanel(SceneObject* canvas, GamePlayTest_Qor* screens, std::string name, std::string title,
                          Adscaller_Qor::AdLocation location) {
    // End panels start hidden, since the scene opens on the game screen.
    SceneObject* panel = MakeScreen(canvas, std::move(name), std::move(title), false);
    AddAdPlacement(panel, location);
    MakeButton(panel, "btnBack", "Back", Row(490.f, 1))->onClick.AddListener(screens, &GamePlayTest_Qor::btnBack);
    MakeButton(panel, "btnBackMainMenu", "Main menu", Row(490.f, 2))
        ->onClick.AddListener(screens, &GamePlayTest_Qor::btnBackMainMenu);
    // The cover is a child of the end panel, so it is out of sight until that panel is shown.
    SceneObject* loading = MakeFullPanel(panel, "AdsLoadPannel", MenuPalette::overlay);
    MakeLabel(loading, "Message", "Loading ad...", {440.f, 320.f, 400.f, 80.f}, 36);
    loading->AddComponent<DestroyAdsLoadPannel>();
    return panel;
}

void BuildGamePlayTestScene(Engine& engine) {
    EnsureAdServices(engine);
    SceneObject* canvas = MakeCanvas(engine, "GamePlayTestCanvas", 0);
    auto* screens = canvas->AddComponent<GamePlayTest_Qor>();
    SceneObject* gameOn = MakeScreen(canvas, "GameOn", "Game play (test)", true);
    MakeButton(gameOn, "btnPause", "Pause", Row(490.f, 0))->onClick.AddListener(screens, &GamePlayTest_Qor::btnPause);
    MakeButton(gameOn, "btnGameOver", "Game over", Row(490.f, 1))
        ->onClick.AddListener(screens, &GamePlayTest_Qor::btnGameOver);
    MakeButton(gameOn, "btnGameSuccess", "Success", Row(490.f, 2))
        ->onClick.AddListener(screens, &GamePlayTest_Qor::btnGameSuccess);
    screens->gameOn = gameOn;
    screens->pasuePannel =
        MakeEndPanel(canvas, screens, "PausePannel", "Paused (test)", Adscaller_Qor::AdLocation::Pause);
    // Game over and success share the GameEnd location, so the same placement rule governs both,
    // while the pause panel has a location of its own.
    screens->gameOverPannel =
        MakeEndPanel(canvas, screens, "GameOverPannel", "Game over (test)", Adscaller_Qor::AdLocation::GameEnd);
    screens->gameSuccessPannel =
        MakeEndPanel(canvas, screens, "GameSuccessPannel", "Success (test)", Adscaller_Qor::AdLocation::GameEnd);
}

} // namespace

void RegisterAdTestScenes(SceneRegistry& registry) {
    registry.Register(kAdsTestScene, "AdsTest", BuildAdsTestScene);
    // The name comes from AdsTest_Qor's own constant, so the scene registered here and the one
    // that component refers to cannot drift apart.
    registry.Register(kGamePlayTestScene, AdsTest_Qor::kGamePlayScene, BuildGamePlayTestScene);
}

} // namespace tf::content
