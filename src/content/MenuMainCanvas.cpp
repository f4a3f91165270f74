/*
 * Builds the main menu screen with its button column, the settings and store panels, and the links
 * to the garage, the level screen and the apps page. Controls are bound to manager methods, and
 * the widgets those managers must update later are stored in their fields. Callbacks that aren't
 * plain method bindings hold a Ref and test it, so they do nothing once their target is gone. The
 * garage canvas has to be in MenuParts beforehand, and the order of building decides what is drawn
 * over what.
 */
#include "content/ControlsScreenPrefab.h"
#include "content/CrossPromoPanels.h"
#include "content/Economy.h"
#include "content/MenuParts.h"
#include "content/WidgetPrefabs.h"
#include "crosspromo/MoreAppsHandler.h"
#include "frontend/ControlsMenu.h"
#include "frontend/DisplayMenu.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/OnceTimeInGame.h"
#include "frontend/StartButton.h"
#include "frontend/StoreScript.h"
#include "frontend/VibrationSetting.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace tf::content {
namespace {

// With a width of 300 the column is centred on 490 + 150 = 640.
constexpr float kColumnX = 490.f;
constexpr float kButtonWidth = 300.f;
constexpr float kButtonHeight = 64.f;

// Rows count from 0 and are 80 apart, which leaves 16 between buttons 64 high. Row 4, the last one
// used, starts at 170 + 320 = 490 and ends at 554.
ui::Rect MenuRow(int row) { return {kColumnX, 170.f + 80.f * static_cast<float>(row), kButtonWidth, kButtonHeight}; }

// A settings button with its mark as child 1 (child 0 is the caption).
ui::Button* MarkedButton(SceneObject* parent, std::string name, std::string caption, const ui::Rect& rect,
                         Ref<SceneObject>& mark) {
    ui::Button* button = MakeButton(parent, std::move(name), std::move(caption), rect);
    // The mark is handed back through the reference, so the caller passes the field of the script
    // that will switch it. It sits 4 from the right edge: on a button 160 wide it covers 130 to
    // 156.
    mark = MakeIcon(button->gameObject(), "Mark", ui::Icon::Check, {rect.width - 30.f, 4.f, 26.f, 26.f}, 18,
                    MenuPalette::mark)
               ->gameObject();
    // Starts hidden, because the script that owns the setting knows which choice is current and
    // this helper doesn't.
    mark->SetActive(false);
    return button;
}

// The display rows: window mode and v-sync, render scale, interface size; then the data folder line.
void BuildDisplayRows(SceneObject* panel) {
    // Added before the rows, because each button below writes its mark into a field of this
    // component.
    auto* display = panel->AddComponent<DisplayMenu>();
    MakeLabel(panel, "DisplayLabel", "Display", {40.f, 245.f, 200.f, 50.f});
    MarkedButton(panel, "WindowedButton", "Window", {250.f, 240.f, 160.f, 56.f}, display->windowedMark)
        ->onClick.AddListener(display, &DisplayMenu::SetFullScreen, false);
    MarkedButton(panel, "FullScreenButton", "Fullscreen", {420.f, 240.f, 160.f, 56.f}, display->fullScreenMark)
        ->onClick.AddListener(display, &DisplayMenu::SetFullScreen, true);
    ui::Button* vsync = MarkedButton(panel, "VSyncButton", "V-Sync", {590.f, 240.f, 160.f, 56.f}, display->vsyncMark);
    vsync->onClick.AddListener(display, &DisplayMenu::ToggleVSync);
    display->vsyncButton = vsync;
    // Relies on the caption being child 0 of the button, ahead of the mark. The component keeps
    // the button as well as the text, so it can change both.
    display->vsyncCaption = vsync->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>();

    MakeLabel(panel, "RenderScaleLabel", "Render Scale", {40.f, 305.f, 200.f, 50.f});
    ui::Slider* scale = MakeSlider(panel, "RenderScaleSlider", {250.f, 315.f, 330.f, 30.f});
    // The limits come from Screen, so the slider can't offer a scale outside the range Screen
    // names.
    scale->minValue = Screen::kMinRenderScale;
    scale->maxValue = Screen::kMaxRenderScale;
    // The new value isn't passed on; the display script is only told that something changed, and
    // it has the slider in its renderScale field.
    scale->onValueChanged.AddListener([d = Ref<DisplayMenu>(display)](float) {
        if (DisplayMenu* target = d.get()) target->RenderScaleChanged();
    });
    display->renderScale = scale;
    display->renderScaleValue = MakeLabel(panel, "RenderScaleValue", "100 %", {590.f, 305.f, 160.f, 50.f});

    MakeLabel(panel, "UiScaleLabel", "Interface", {40.f, 370.f, 200.f, 50.f});
    // The index i picks the scale, the mark and the value sent on a click, so uiScaleMarks needs
    // an entry for each scale, in the same order.
    for (size_t i = 0; i < DisplayMenu::kUiScales.size(); ++i) {
        // The percentage is used for both the object's name and its caption: a scale of 1.25 would
        // give "UiScale125Button" and "125 %".
        const int percent = static_cast<int>(DisplayMenu::kUiScales[i] * 100.f);
        // Buttons are 117.5 wide and 127.5 apart, so a fourth one ends at 250 + 382.5 + 117.5 =
        // 750, level with the rows of three above.
        const float x = 250.f + 127.5f * static_cast<float>(i);
        MarkedButton(panel, "UiScale" + std::to_string(percent) + "Button", std::to_string(percent) + " %",
                     {x, 365.f, 117.5f, 56.f}, display->uiScaleMarks[i])
            ->onClick.AddListener(display, &DisplayMenu::SetUiScale, static_cast<int>(i));
    }

    // The line is read once, while the menu is built, and no script keeps the label to change it
    // afterwards.
    MakeLabel(panel, "DataFolderText", DisplayMenu::DataFolderLine(), {20.f, 570.f, 760.f, 40.f}, 16);
}

void BuildSettingsPanel(MenuParts& parts, SceneObject* canvas) {
    MainMenuManager* menu = parts.menu;
    SceneObject* panel = MakeDialogBox(canvas, "SettingsPanel", {240.f, 45.f, 800.f, 630.f}, false);
    // Stored at once so that the menu manager can show and hide the panel, which starts hidden.
    menu->settingPannel = panel;
    MakeTitle(panel, "Title", "Settings", {0.f, 5.f, 800.f, 44.f}, 36);

    MakeLabel(panel, "VolumeLabel", "Volume", {40.f, 55.f, 200.f, 50.f});
    ui::Slider* volume = MakeSlider(panel, "VolumeSlider", {250.f, 65.f, 300.f, 30.f});
    // The Ref keeps the slider from calling a manager that has been destroyed. As with the render
    // scale, the value itself is dropped and the manager has the slider in its own field.
    volume->onValueChanged.AddListener([m = Ref<MainMenuManager>(menu)](float) {
        if (MainMenuManager* target = m.get()) target->SettingVolume();
    });
    menu->volume_value = volume;
    ui::Button* mute = MakeButton(panel, "MuteButton", "Sound On", {590.f, 52.f, 170.f, 56.f}, ui::Icon::Sound);
    mute->onClick.AddListener(menu, &MainMenuManager::MuteEvent);
    // The field names describe the click, not the caption: soundOff holds the button that reads
    // "Sound On" and mutes when pressed.
    menu->soundOff = mute->gameObject();
    // It shares the mute button's rectangle, so the two look like one switch. Only one may be
    // active at a time, and at the start that is the mute button.
    ui::Button* unmute = MakeButton(panel, "UnMuteButton", "Sound Off", {590.f, 52.f, 170.f, 56.f}, ui::Icon::SoundOff);
    unmute->onClick.AddListener(menu, &MainMenuManager::UnMuteEvent);
    unmute->gameObject()->SetActive(false);
    menu->soundOn = unmute->gameObject();

    MakeLabel(panel, "QualityLabel", "Graphics", {40.f, 115.f, 200.f, 50.f});
    // The quality values sent are 1, 3 and 6, so they can't be treated as the positions of the
    // buttons.
    MarkedButton(panel, "LowQualityButton", "Low", {250.f, 110.f, 160.f, 56.f}, menu->lMark)
        ->onClick.AddListener(menu, &MainMenuManager::SetGraphicQuality, 1);
    MarkedButton(panel, "MediumQualityButton", "Medium", {420.f, 110.f, 160.f, 56.f}, menu->MMark)
        ->onClick.AddListener(menu, &MainMenuManager::SetGraphicQuality, 3);
    MarkedButton(panel, "HighQualityButton", "High", {590.f, 110.f, 160.f, 56.f}, menu->HMark)
        ->onClick.AddListener(menu, &MainMenuManager::SetGraphicQuality, 6);

    MakeLabel(panel, "ControlsLabel", "Steering", {40.f, 180.f, 200.f, 50.f});
    // Here the values 0, 1 and 2 do follow the order of the buttons.
    MarkedButton(panel, "ArrowControlButton", "Arrows", {250.f, 175.f, 160.f, 56.f}, menu->arrow)
        ->onClick.AddListener(menu, &MainMenuManager::SetControlls, 0);
    MarkedButton(panel, "TiltControlButton", "Tilt", {420.f, 175.f, 160.f, 56.f}, menu->tild)
        ->onClick.AddListener(menu, &MainMenuManager::SetControlls, 1);
    MarkedButton(panel, "SteeringControlButton", "Wheel", {590.f, 175.f, 160.f, 56.f}, menu->stering)
        ->onClick.AddListener(menu, &MainMenuManager::SetControlls, 2);

    // These rows fill the height from 240 to 421, between the steering row above and the game pad
    // row at 430.
    BuildDisplayRows(panel);

    MakeLabel(panel, "PadLabel", "Game Pad", {40.f, 435.f, 200.f, 50.f});
    // Added before its button, which stores the mark in this component and calls it on a click.
    auto* vibration = panel->AddComponent<VibrationSetting>();
    MarkedButton(panel, "VibrationButton", "Vibration", {250.f, 430.f, 160.f, 56.f}, vibration->mark)
        ->onClick.AddListener(vibration, &VibrationSetting::Toggle);

    // Built after the panel so it is drawn over it.
    ControlsMenu* controls = MakeControlsScreen(canvas);
    MakeButton(panel, "KeyBindingsButton", "Key Bindings", {250.f, 495.f, 330.f, 56.f}, ui::Icon::Key)
        ->onClick.AddListener([screen = Ref<SceneObject>(controls->gameObject())] {
            if (SceneObject* s = screen.get()) s->SetActive(true);
        });

    MakeButton(panel, "SettingsBackButton", "Back", {590.f, 495.f, 160.f, 56.f}, ui::Icon::Back)
        ->onClick.AddListener(menu, &MainMenuManager::BackfromSettingPannel);
}

SceneObject* BuildStorePanel(MenuParts& parts, SceneObject* canvas) {
    SceneObject* panel = MakeDialogBox(canvas, "StorePanel", {190.f, 60.f, 900.f, 600.f}, false);
    MakeTitle(panel, "Title", "Free Coins", {0.f, 10.f, 540.f, 60.f}, 40);
    // The labels and the offer lists below are written straight into this component, so it has to
    // exist before the cards are made.
    auto* store = panel->AddComponent<StoreScript>();
    MakeLabel(panel, "StoreCoinsLabel", "Coins:", {560.f, 20.f, 110.f, 40.f});
    store->money = MakeLabel(panel, "StoreCoins", "0", {670.f, 20.f, 200.f, 40.f});
    MakeLabel(panel, "StoreCashLabel", "Balance:", {540.f, 520.f, 130.f, 40.f});
    store->cashtext = MakeLabel(panel, "StoreCash", "0", {670.f, 520.f, 200.f, 40.f});

    // Offers count from 1 in names and in the value sent on a click, while the lists filled below
    // count from 0.
    int offer = 1;
    for (const StoreOffer& o : Economy::kOffers) {
        const std::string n = std::to_string(offer);
        // Cards are 255 wide and 285 apart: the third starts at 40 + 570 = 610 and ends at 865,
        // inside the panel's 900. A fourth would start at 895 and run out of it.
        const float x = 40.f + 285.f * static_cast<float>(offer - 1);
        SceneObject* card = MakeBox(panel, "Offer" + n, {x, 110.f, 255.f, 380.f}, true, MenuPalette::backdrop);
        // The four lists grow by one entry per card, so offer n is at index n - 1 in all of them.
        // Skipping one push would pair a reward with the wrong card.
        store->numberOfvideo.push_back(o.videos);
        store->reward.push_back(o.coins);
        // Reward and progress start empty and are left to the store script, which has the numbers
        // for them.
        store->rewardText.push_back(MakeLabel(card, "Offer" + n + "Reward", "", {0.f, 30.f, 255.f, 60.f}, 36));
        MakeLabel(card, "Offer" + n + "Caption", "coins for " + std::to_string(o.videos) + " videos",
                  {0.f, 100.f, 255.f, 40.f}, 20);
        store->watchvideoCount.push_back(MakeLabel(card, "Offer" + n + "Progress", "", {0.f, 160.f, 255.f, 50.f}, 30));
        MakeButton(card, "Offer" + n + "Button", "Watch Video", {27.f, 280.f, 200.f, 64.f}, ui::Icon::Video)
            ->onClick.AddListener(store, &StoreScript::ShowRewardedAd, offer);
        ++offer;
    }
    // The panel is passed along as the object to close, so the manager needs no field for the
    // store.
    MakeButton(panel, "StoreCloseButton", "Close", {40.f, 510.f, 200.f, 64.f}, ui::Icon::Back)
        ->onClick.AddListener(parts.menu, &MainMenuManager::CloseAds, Ref<SceneObject>(panel));
    return panel;
}

} // namespace

void BuildMainMenuCanvas(MenuParts& parts) {
    MainMenuManager* menu = parts.menu;
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* canvas = MakeScreenCanvas(parts.engine, "MainMenuCanvas", 0);
    parts.menuCanvas = canvas;
    // The vehicle manager gets the canvas too, so it can bring the menu back after another screen
    // has covered it.
    vehicles->menuCanvas = canvas;

    MakeFullPanel(canvas, "Backdrop", MenuPalette::farmTint);
    MakeTitle(canvas, "Title", "Tractor Farm", {340.f, 40.f, 600.f, 100.f}, 72);
    MakeLabel(canvas, "CoinIcon", "Coins", {1000.f, 30.f, 120.f, 50.f}, 24, ui::Icon::Coins);
    menu->CoinText = MakeLabel(canvas, "CoinText", "0", {1120.f, 30.f, 140.f, 50.f});

    // Play opens the level screen, whose handler shows the mode choice; the menu steps aside so that only
    // the farm stands behind the level screen.
    const auto hideMenu = [menuCanvas = Ref<SceneObject>(canvas)] {
        if (SceneObject* m = menuCanvas.get()) m->SetActive(false);
    };
    ui::Button* play = MakeButton(canvas, "PlayButton", "Play", MenuRow(0), ui::Icon::Play);
    // The selection and the mode choice are added before the hiding, so the level screen is asked
    // for before the menu goes away.
    play->onClick.AddListener(vehicles, &DogSelectionManager::SelectDogPlay);
    play->onClick.AddListener(menu, &MainMenuManager::ShowModeSelection);
    play->onClick.AddListener(hideMenu);

    ui::Button* garage = MakeButton(canvas, "GarageButton", "Garage", MenuRow(1), ui::Icon::Wrench);
    // The garage canvas is read here, not at the click, so it has to be built before this menu.
    OpenWithClick(parts, garage, parts.garageCanvas);
    garage->onClick.AddListener([v = Ref<DogSelectionManager>(vehicles)] {
        if (DogSelectionManager* screen = v.get()) {
            // The garage may have been left showing another tractor, so each opening refreshes the
            // panel and then shows the one stored as selected.
            screen->CheckPanel();
            screen->ShowDog(screen->selectedDogValue);
        }
    });
    // Its action is added at the end, because the store panel has to be built after the menu's own
    // widgets to lie over them.
    ui::Button* storeButton = MakeButton(canvas, "StoreButton", "Free Coins", MenuRow(2), ui::Icon::Coins);
    MakeButton(canvas, "SettingsButton", "Settings", MenuRow(3), ui::Icon::Cog)
        ->onClick.AddListener(menu, &MainMenuManager::ShowConformSettingsPanel);
    MakeButton(canvas, "QuitButton", "Quit", MenuRow(4), ui::Icon::Quit)
        ->onClick.AddListener(menu, &MainMenuManager::QuitBtnEvent);

    MakeButton(canvas, "RateUsButton", "Rate Us", {40.f, 620.f, 200.f, 64.f}, ui::Icon::Star)
        ->onClick.AddListener(menu, &MainMenuManager::RateUsButtonEvent);
    // More Games opens the maker's apps page, whose "All Games" leads on to the maker's store page.
    MoreAppsHandler* moreApps = BuildMoreAppsPage(canvas, parts.promo, {260.f, 620.f, 200.f, 64.f});
    // The page is found by name under the handler, so the name has to match the one
    // BuildMoreAppsPage gives it.
    SceneObject* moreAppsPage = moreApps->transform().Find("MoreAppsPage")->gameObject();
    MakeButton(moreAppsPage, "AllGamesButton", "All Games", {890.f, 20.f, 200.f, 60.f})
        ->onClick.AddListener(menu, &MainMenuManager::MoreGamesEvent);
    // The page's button comes with its own action; this adds the menu's click sound to it.
    moreApps->_moreAppsBtn->onClick.AddListener(menu, &MainMenuManager::ButtonSound);
    MakeButton(canvas, "PrivacyPolicyButton", "Privacy", {1040.f, 620.f, 200.f, 64.f}, ui::Icon::Shield)
        ->onClick.AddListener(menu, &MainMenuManager::ShowPolicy);

    // First-time objects: gone once the player has been through a level and back home.
    ui::Button* firstStart =
        MakeButton(canvas, "FirstTimeStartButton", "Start Farming!", {840.f, 250.f, 300.f, 90.f}, ui::Icon::Play);
    // The same three actions in the same order as the Play button, so both lead to the same place.
    firstStart->onClick.AddListener(vehicles, &DogSelectionManager::SelectDogPlay);
    firstStart->onClick.AddListener(menu, &MainMenuManager::ShowModeSelection);
    firstStart->onClick.AddListener(hideMenu);
    // The script on the button decides whether it stays, so nothing here looks at the player's
    // progress.
    firstStart->gameObject()->AddComponent<StartButton>();
    MakeLabel(canvas, "FirstTimeTip", "Plane, plow, sow and harvest your own farm.", {240.f, 580.f, 800.f, 40.f}, 22)
        ->gameObject()
        ->AddComponent<OnceTimeInGame>();

    // Shown once its catalog has a promo to show, beside the menu's column; under the panels built after it.
    BuildSelfCrossPromoPanel(canvas, parts.promo, {850.f, 400.f, 390.f, 120.f});

    // Built after the menu's buttons and promo, so the settings panel covers them when it opens.
    BuildSettingsPanel(parts, canvas);
    // The store panel is built as the argument, which gives the button its target as soon as the
    // panel exists.
    OpenWithClick(parts, storeButton, BuildStorePanel(parts, canvas));
    // The page is drawn last, over every panel, while its button stays in the bottom row.
    moreAppsPage->transform().SetParent(&canvas->transform(), false);
}

} // namespace tf::content
