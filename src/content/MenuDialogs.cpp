/*
 * Builds the menu's pop-up boxes and its loading screen on one canvas, all of them hidden at
 * first. Each box is made, its buttons are tied to the menu or vehicle manager, and the box is
 * stored in the manager's field through which it is shown later. The loading panel is also left in
 * the shared MenuParts, where BuildLevelCanvas picks it up, so this builder has to run before that
 * one.
 */
#include "content/AdPrefabs.h"
#include "content/CrossPromoPanels.h"
#include "content/MenuParts.h"
#include "content/WidgetPrefabs.h"
#include "core/Data_Qor.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/LoadingProgress.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ScreenAdHooks.h"
#include "platform/ui/Image.h"

namespace tf::content {
namespace {

// The box's centre is at 340 + 300 = 640 across and 200 + 160 = 360 down.
constexpr ui::Rect kDialog{340.f, 200.f, 600.f, 320.f};
constexpr ui::Rect kMessage{30.f, 30.f, 540.f, 150.f};
// Button and message places are measured from the dialog's corner, not the canvas. The two buttons
// cover 60 to 280 and 320 to 540 of the 600 width, leaving equal margins of 60.
constexpr ui::Rect kLeftButton{60.f, 220.f, 220.f, 70.f};
constexpr ui::Rect kRightButton{320.f, 220.f, 220.f, 70.f};
// Reward kind of the not-enough-coins panel's video: 1000 coins, and the panel closes.
constexpr int kNotCashVideoKind = 4;

// The dialog is created hidden and gets no buttons, so the caller adds the ways to answer it.
SceneObject* MakeDialog(SceneObject* canvas, std::string name, std::string message) {
    SceneObject* dialog = MakeDialogBox(canvas, std::move(name), kDialog, false);
    MakeLabel(dialog, "Message", std::move(message), kMessage, 26);
    return dialog;
}

} // namespace

void BuildMenuDialogs(MenuParts& parts) {
    MainMenuManager* menu = parts.menu;
    DogSelectionManager* vehicles = parts.vehicles;
    SceneObject* canvas = MakeCanvas(parts.engine, "DialogCanvas", 10);

    SceneObject* privacy =
        MakeDialog(canvas, "PrivacyDialog", "Please read and accept our privacy policy to continue.");
    MakeButton(privacy, "ReadPolicyButton", "Read Policy", kLeftButton, ui::Icon::Shield)
        ->onClick.AddListener(menu, &MainMenuManager::ShowPolicy);
    MakeButton(privacy, "AcceptPolicyButton", "Accept", kRightButton, ui::Icon::Check)
        ->onClick.AddListener(menu, &MainMenuManager::AcceptPolicy);
    menu->PrivacyDialog = privacy;

    SceneObject* exit = MakeDialog(canvas, "ExitDialog", "Do you really want to quit?");
    MakeButton(exit, "QuitYesButton", "Yes", kLeftButton, ui::Icon::Quit)
        ->onClick.AddListener(menu, &MainMenuManager::Yes);
    MakeButton(exit, "QuitNoButton", "No", kRightButton, ui::Icon::Back)
        ->onClick.AddListener(menu, &MainMenuManager::No);
    menu->ExitDialog = exit;
    // The panel starts at 330, 10 below the dialog's height of 320. As a child of the dialog it
    // appears and disappears with it.
    MakeNativeAdPanel(exit, {0.f, 330.f, 600.f, 170.f});
    // The maker's own promo, styled like the ad beside it, to the dialog's left.
    BuildNativeAdsPanel(exit, parts.promo, {-330.f, 330.f, 320.f, 120.f});

    SceneObject* notCash = MakeDialog(canvas, "NotCashPanel", "Not enough coins.");
    ui::Button* video = MakeButton(notCash, "NotCashVideoButton", "Watch Video", kLeftButton, ui::Icon::Video);
    video->onClick.AddListener([] {
        // The kind is stored before the video is requested, so it is already in place when the
        // reward is worked out. It is a static value shared by all rewarded videos, so each
        // request has to set its own.
        Data_Qor::AdType = kNotCashVideoKind;
        ScreenAdHooks::ShowRewardedVideo();
    });
    MakeButton(notCash, "NotCashCloseButton", "Close", kRightButton, ui::Icon::Back)
        ->onClick.AddListener(vehicles, &DogSelectionManager::OffNoCash);
    vehicles->NotCash = notCash;

    // The text starts empty and is left for the vehicle manager to fill when it has something to
    // report.
    vehicles->successPannel = MakeDialog(canvas, "SuccessPanel", "");

    SceneObject* reward = MakeDialogBox(canvas, "RewardedMessage", {390.f, 300.f, 500.f, 120.f}, false);
    MakeLabel(reward, "Message", "", {20.f, 20.f, 460.f, 80.f}, 28);
    menu->rewarded = reward;

    parts.loading = MakeFullPanel(canvas, "LoadingPanel", MenuPalette::backdrop, false);
    // The title, bar and tip grow together with the interface size, so the tip never covers the bar.
    parts.loading->GetComponent<ui::Widget>()->scalesAsOne = true;
    MakeTitle(parts.loading, "Message", "Loading...", {340.f, 210.f, 600.f, 90.f}, 56);
    // The bar fills over the hand-over's wait; a farming tip keeps the player company meanwhile.
    SceneObject* track = MakePanel(parts.loading, "LoadingTrack", {340.f, 330.f, 600.f, 30.f}, MenuPalette::track);
    track->GetComponent<ui::Image>()->frame = ui::Frame::Rounded;
    SceneObject* fill = MakePanel(track, "LoadingBar", {0.f, 0.f, 600.f, 30.f}, MenuPalette::button);
    auto* bar = fill->GetComponent<ui::Image>();
    // A filled image is drawn up to a fraction of its width, so progress changes that fraction and
    // the rectangle stays as it is.
    bar->type = ui::Image::Type::Filled;
    bar->raycastTarget = false;
    track->GetComponent<ui::Image>()->raycastTarget = false;
    SceneObject* tipBox = MakeBox(parts.loading, "TipBox", {240.f, 410.f, 800.f, 140.f});
    MakeTitle(tipBox, "TipTitle", "Farming tip", {24.f, 14.f, 752.f, 40.f}, 28);
    auto* progress = parts.loading->AddComponent<LoadingProgress>();
    // Taken from the same constant as the hand-over's wait, so a change to the wait keeps the bar
    // in step.
    progress->seconds = DogSelectionManager::kHandOverSeconds;
    progress->bar = bar;
    progress->tip = MakeLabel(tipBox, "Tip", "", {24.f, 60.f, 752.f, 60.f}, 26, ui::Icon::Star);
    vehicles->LOADING = parts.loading;
}

} // namespace tf::content
