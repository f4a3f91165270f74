#include "content/HudPrefabs.h"

#include "ads/Adscaller_Qor.h"
#include "content/AdPrefabs.h"
#include "content/DriveButtonGlow.h"
#include "content/HudFade.h"
#include "content/MinimapPrefab.h"
#include "content/PointerSprites.h"
#include "content/SynthSounds.h"
#include "content/WidgetPrefabs.h"
#include "mission/DriveKeyButtons.h"
#include "mission/FilledLoading.h"
#include "mission/FillingScript.h"
#include "mission/LevelCompleteScript.h"
#include "mission/Minimap.h"
#include "mission/MoneyCounterAdd.h"
#include "mission/NOS_Filled.h"
#include "mission/Speedometer.h"
#include "mission/SteeringScheme.h"
#include "mission/TargetPointer.h"
#include "mission/UIManagerObject.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/DriveControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::content {
namespace {

constexpr Color kBarBack{0.f, 0.f, 0.f, 0.45f};
constexpr Color kWorkFill{0.25f, 0.8f, 0.3f, 1.f};
constexpr Color kWorkLeft{0.08f, 0.1f, 0.07f, 0.92f};
constexpr Color kFuelFill{0.95f, 0.6f, 0.1f, 1.f};
constexpr Color kWashFill{0.3f, 0.7f, 0.95f, 1.f};
constexpr Color kDriveButton = MenuPalette::hudButton;
constexpr Color kWheelKnob{1.f, 1.f, 1.f, 0.8f};
constexpr ui::Rect kDialog{340.f, 170.f, 600.f, 380.f};
constexpr ui::Rect kCorner{1050.f, 20.f, 210.f, 224.f};
constexpr ui::Rect kTopBar{20.f, 20.f, 600.f, 194.f};
constexpr ui::Rect kSteerArrows{40.f, 560.f, 280.f, 130.f};
constexpr ui::Rect kDriveCluster{1000.f, 470.f, 260.f, 220.f};
constexpr float kCountRate = 0.05f; // seconds between steps of the coin count-up

ui::Image* FilledBar(SceneObject* parent, std::string name, const ui::Rect& rect, const Color& color, bool shown) {
    SceneObject* bar = MakePanel(parent, std::move(name), rect, color, shown);
    auto* image = bar->GetComponent<ui::Image>();
    image->type = ui::Image::Type::Filled;
    image->raycastTarget = false;
    return image;
}

SceneObject* Dialog(SceneObject* canvas, std::string name) {
    SceneObject* cover = MakeFullPanel(canvas, std::move(name), MenuPalette::overlay, false);
    cover->GetComponent<ui::Widget>()->scalesAsOne = true;
    MakeBox(cover, "Frame", kDialog);
    return cover;
}

// A dialog button at slot 0..2 along the bottom of the dialog frame.
ui::Button* DialogButton(SceneObject* dialog, std::string name, std::string caption, int slot,
                         ui::Icon icon = ui::Icon::None) {
    const ui::Rect rect{kDialog.x + 30.f + 190.f * static_cast<float>(slot), kDialog.y + kDialog.height - 100.f, 170.f,
                        70.f};
    ui::Button* button = MakeButton(dialog, std::move(name), std::move(caption), rect, icon);
    // The rightmost slot carries the dialog's way on (Continue, Resume, Next, Retry): the focus starts there.
    button->primary = slot == 2;
    return button;
}

// An invisible frame that groups a cluster of controls: the interface scale grows the frame as a whole about
// its own screen edge or corner, so the controls in it never slide over one another.
SceneObject* Frame(SceneObject* parent, std::string name, const ui::Rect& rect) {
    SceneObject* frame = MakePanel(parent, std::move(name), rect, Color::clear());
    frame->GetComponent<ui::Image>()->raycastTarget = false;
    return frame;
}

void DriveButtonAt(SceneObject* controls, std::string name, std::string caption, const ui::Rect& rect,
                   DriveAction action, int fontSize = 30, ui::Icon icon = ui::Icon::None) {
    SceneObject* object = MakePanel(controls, std::move(name), rect, kDriveButton);
    object->GetComponent<ui::Image>()->frame = ui::Frame::Rounded;
    MakeLabel(object, "Caption", std::move(caption), {0.f, 0.f, rect.width, rect.height}, fontSize, icon)->outlined =
        true;
    object->AddComponent<DriveButton>()->action = action;
    object->AddComponent<DriveButtonGlow>()->rest = kDriveButton;
}

// The wheel and the tilt next to the arrow buttons; the saved scheme decides which one is shown.
void BuildSteering(SceneObject* controls, DriveControls* drive) {
    SceneObject* wheel = MakePanel(controls, "SteeringWheel", {60.f, 470.f, 220.f, 220.f}, kDriveButton);
    drive->wheel = wheel->AddComponent<SteeringWheel>();
    SceneObject* knob = MakePanel(wheel, "Knob", {88.f, 0.f, 44.f, 44.f}, kWheelKnob);
    knob->GetComponent<ui::Image>()->raycastTarget = false;
    drive->wheel->knob = knob->GetComponent<ui::Image>();
    SceneObject* tilt = controls->CreateChild("TiltSteering");
    drive->tilt = tilt->AddComponent<TiltSteering>();
    MakeLabel(tilt, "TiltHint", "Hold the view and slide left or right to steer", {40.f, 650.f, 480.f, 40.f}, 20)
        ->outlined = true;
    controls->AddComponent<SteeringScheme>();
}

// The pause and reset buttons, the coin counter and the map share one frame in the top-right corner: the
// interface scale grows the frame as a whole, so its parts never slide over one another, and the frame is
// small enough to stay clear of the bars in the middle and the nitro control below at any scale.
void BuildCorner(GameplayHud& hud, SceneObject* controls, UIManagerObject* manager) {
    SceneObject* corner = Frame(controls, "TopRightCorner", kCorner);
    hud.pauseButton = MakeButton(corner, HudButtons::kPause, "", {0.f, 0.f, 48.f, 48.f}, ui::Icon::Pause)->gameObject();
    hud.pauseButton->GetComponent<ui::Button>()->onClick.AddListener(manager, &UIManagerObject::ShowPauseMenu);
    hud.resetButton = MakeButton(corner, "ResetButton", "Reset", {54.f, 0.f, 70.f, 48.f})->gameObject();
    hud.coinCounter = MakePanel(corner, "CoinCounter", {130.f, 0.f, 80.f, 48.f}, kBarBack);
    hud.coinCounter->GetComponent<ui::Image>()->frame = ui::Frame::Rounded;
    MakeLabel(hud.coinCounter, "CoinCount", "0", {0.f, 0.f, 80.f, 48.f}, 24, ui::Icon::Coins);
    constexpr float kMapSide = kCorner.height - 56.f;
    hud.minimap = MakeMinimap(hud.canvas, corner, {kCorner.width - kMapSide, 56.f, kMapSide, kMapSide});
}

// The pointer to the guide's target: its marker, edge arrow and distance tag start hidden and go wherever the
// target lies on screen, over everything else the HUD draws there.
void BuildTargetPointer(GameplayHud& hud, SceneObject* controls) {
    RegisterPointerSprites();
    SceneObject* holder = controls->CreateChild("TargetPointer");
    auto* pointer = holder->AddComponent<TargetPointer>();
    const auto arrowImage = [&](const char* name, float side) {
        SceneObject* o = MakePanel(holder, name, {0.f, 0.f, side, side}, ZonePalette::guide, false);
        auto* image = o->GetComponent<ui::Image>();
        image->sprite = Minimap::kHeadingSprite;
        image->raycastTarget = false;
        return image;
    };
    pointer->marker = arrowImage("TargetMarker", 44.f);
    pointer->arrow = arrowImage("EdgeArrow", 56.f);
    SceneObject* tag = MakePanel(holder, "DistanceTag", {0.f, 0.f, 96.f, 32.f}, kBarBack, false);
    tag->GetComponent<ui::Image>()->raycastTarget = false;
    pointer->distanceBack = tag->GetComponent<ui::Image>();
    pointer->distance = MakeLabel(tag, "DistanceText", "", {0.f, 0.f, 96.f, 32.f}, 22);
    // The arrow moves in the band the HUD leaves free: never over the guide, the clock and the task bars, the
    // map's corner, the steering, the speedometer or the drive buttons (each kept clear while it is shown).
    for (const char* kept : {"TopRightCorner", "BottomRightCorner", "SteerArrows", "SteeringWheel", "Speedometer"})
        if (Transform* frame = controls->transform().Find(kept))
            pointer->keepClear.emplace_back(frame->gameObject()->GetComponent<ui::Widget>());
    if (Transform* top = hud.canvas->transform().Find("TopBar"))
        for (int i = 0; i < top->childCount(); ++i)
            if (auto* part = top->GetChild(i)->gameObject()->GetComponent<ui::Widget>())
                pointer->keepClear.emplace_back(part);
    hud.pointer = pointer;
}

// Bottom centre, clear of the arrows, the brake and the tilt hint at any interface scale.
void BuildSpeedometer(SceneObject* controls) {
    SceneObject* panel = MakePanel(controls, "Speedometer", {560.f, 540.f, 160.f, 70.f}, kBarBack);
    panel->GetComponent<ui::Image>()->raycastTarget = false;
    auto* speedometer = panel->AddComponent<Speedometer>();
    speedometer->readout = MakeLabel(panel, "SpeedText", "0 km/h", {0.f, 0.f, 160.f, 54.f}, 34);
    speedometer->bar = FilledBar(panel, "SpeedBar", {10.f, 54.f, 140.f, 8.f}, kWorkFill, true);
}

// The pedals, nitro, hand brake and flight share the bottom-right frame, low enough to stay clear of the
// top-right corner at the largest interface scale. The fly button takes the hand brake's place on robot levels.
SceneObject* BuildDriveCluster(SceneObject* controls) {
    SceneObject* cluster = Frame(controls, "BottomRightCorner", kDriveCluster);
    SceneObject* nitro = MakePanel(cluster, "NitroBar", {140.f, 0.f, 120.f, 18.f}, kBarBack);
    nitro->AddComponent<NOS_Filled>();
    FilledBar(nitro, "NitroFill", {0.f, 0.f, 120.f, 18.f}, kFuelFill, true);
    DriveButtonAt(cluster, "NitroButton", "N2O", {140.f, 25.f, 120.f, 70.f}, DriveAction::Nitro, 30, ui::Icon::Bolt);
    DriveButtonAt(cluster, "BrakeButton", "STOP", {0.f, 110.f, 120.f, 110.f}, DriveAction::Brake);
    DriveButtonAt(cluster, "AccelerateButton", "GO", {140.f, 105.f, 120.f, 115.f}, DriveAction::Accelerate);
    DriveButtonAt(cluster, HudButtons::kHandBrake, "Hand\nBrake", {0.f, 0.f, 120.f, 95.f}, DriveAction::HandBrake, 24);
    return cluster;
}

void BuildDriveControls(GameplayHud& hud, UIManagerObject* manager) {
    SceneObject* controls = hud.canvas->CreateChild("DriveControls");
    SceneObject* arrows = Frame(controls, "SteerArrows", kSteerArrows);
    DriveButtonAt(arrows, "LeftButton", "", {0.f, 0.f, 130.f, 130.f}, DriveAction::Left, 56, ui::Icon::ChevronLeft);
    DriveButtonAt(arrows, "RightButton", "", {150.f, 0.f, 130.f, 130.f}, DriveAction::Right, 56,
                  ui::Icon::ChevronRight);
    SceneObject* cluster = BuildDriveCluster(controls);
    auto* drive = controls->AddComponent<DriveControls>();
    auto* keys = controls->AddComponent<DriveKeyButtons>();
    // The slots are filled from the children when the controls wake; the keys need them now.
    for (DriveButton* b : controls->GetComponentsInChildren<DriveButton>(true)) {
        switch (b->action) {
        case DriveAction::Accelerate: keys->raceButton = drive->accelerate = b; break;
        case DriveAction::Brake: keys->brakeButton = drive->brake = b; break;
        case DriveAction::Left: keys->leftButton = drive->left = b; break;
        case DriveAction::Right: keys->rightButton = drive->right = b; break;
        case DriveAction::Nitro: keys->nitroButton = drive->nitro = b; break;
        case DriveAction::HandBrake:
            drive->handBrake = b;
            hud.handBrakeButton = b->gameObject();
            break;
        }
    }
    BuildSteering(controls, drive);
    BuildCorner(hud, controls, manager);
    BuildSpeedometer(controls);
    BuildTargetPointer(hud, controls);
    hud.flyButton = MakeButton(cluster, HudButtons::kFly, "Fly", {0.f, 0.f, 120.f, 95.f})->gameObject();
    manager->driveControlsCanvas = controls;
}

// The guide and objective boxes on the left, the clock, the late notice and the task bars beside them: one
// top-left frame, narrow enough to stay clear of the top-right corner at the largest interface scale.
void BuildTopBar(GameplayHud& hud, UIManagerObject* manager) {
    SceneObject* top = Frame(hud.canvas, "TopBar", kTopBar);
    SceneObject* guide = MakePanel(top, "GuideBox", {0.f, 0.f, 290.f, 90.f}, kBarBack);
    hud.guiding = MakeLabel(guide, "Guiding", "", {8.f, 4.f, 274.f, 82.f}, 18);
    hud.timer = MakeLabel(top, "TimerText", "0:00", {300.f, 0.f, 300.f, 44.f}, 36);
    hud.timeUp = MakeLabel(top, "TimeUpText", "", {300.f, 46.f, 300.f, 30.f}, 22);
    hud.timeUp->gameObject()->SetActive(false);
    // The clock and the late notice sit straight on the sky: a dark rim keeps them readable over white clouds.
    hud.timer->outlined = hud.timeUp->outlined = true;

    // The filler's share is the work left: drawn dark from the right over the bar's green, the work done
    // grows in green from the left as the percentage counts up.
    SceneObject* work = MakePanel(top, "WorkBar", {300.f, 80.f, 300.f, 26.f}, kWorkFill, false);
    manager->WorkingFillerObject = work;
    manager->WorkingFiller = FilledBar(work, "WorkingFiller", {0.f, 0.f, 300.f, 26.f}, kWorkLeft, true);
    manager->WorkingFiller->fillFromEnd = true;
    manager->PercentageText = MakeLabel(work, "Percentage", "0 % ", {0.f, 0.f, 300.f, 26.f}, 18);
    manager->PercentageText->outlined = true;

    // Each bar fills while it is shown: the station bar on the refuel and sale levels, the other on washing.
    manager->Filling = FilledBar(top, "FillingBar", {300.f, 112.f, 300.f, 26.f}, kFuelFill, false);
    manager->WashingFiller = FilledBar(top, "WashingBar", {300.f, 112.f, 300.f, 26.f}, kWashFill, false);
    for (ui::Image* bar : {manager->Filling.get(), manager->WashingFiller.get()}) {
        bar->track = kWorkLeft;
        auto* filling = bar->gameObject()->AddComponent<FillingScript>();
        filling->Filling = manager->Filling;
        filling->Washing = manager->WashingFiller;
    }

    hud.objectiveBox = MakePanel(top, "ObjectiveBox", {0.f, 100.f, 290.f, 94.f}, kBarBack, false);
    SceneObject* box = MakePanel(hud.objectiveBox, "BoxPanel", {0.f, 0.f, 290.f, 94.f}, Color::clear());
    MakeLabel(box, "BoxText", "", {8.f, 4.f, 274.f, 86.f}, 16);
    SceneObject* highlight = MakePanel(top, "CheckpointHighlight", {300.f, 144.f, 300.f, 50.f}, kBarBack, false);
    hud.checkpoint = MakeLabel(highlight, "CheckpointText", "", {0.f, 0.f, 300.f, 50.f}, 20);
}

void BuildLevelComplete(SceneObject* canvas, UIManagerObject* manager) {
    SceneObject* panel = Dialog(canvas, "LevelCompleteMenu");
    manager->levelCompleteMenu = panel;
    auto* complete = panel->AddComponent<LevelCompleteScript>();
    auto* counter = panel->AddComponent<MoneyCounterAdd>();
    MakeTitle(panel, "Title", "Level Complete!", {kDialog.x, kDialog.y + 15.f, kDialog.width, 50.f}, 40)->icon =
        ui::Icon::Trophy;
    // Each figure has its caption on its left, so a player reads what was paid for what.
    const auto figure = [&](const char* name, const char* caption, float x, float y, float width, int size) {
        MakeLabel(panel, std::string(name) + "Caption", caption, {kDialog.x + x, kDialog.y + y, width * 0.5f, 40.f}, 18,
                  ui::Icon::Coins);
        return MakeLabel(panel, name, "0", {kDialog.x + x + width * 0.5f, kDialog.y + y, width * 0.5f, 40.f}, size);
    };
    complete->rewardtext = figure("RewardText", "Reward", 20.f, 70.f, 270.f, 24);
    complete->freecoin = figure("FreeCoinText", "Bonus", 300.f, 70.f, 270.f, 24);
    complete->allcoin = figure("AllCoinText", "Total", 150.f, 115.f, 300.f, 30);
    // The counter gets no reward amount of its own from this scene, so its first count stays 0: the label is
    // kept for it but not drawn, and the balance it counts up is what the player sees.
    ui::Text* countedReward = MakeLabel(panel, "CountedReward", "0", {kDialog.x + 20.f, kDialog.y + 165.f, 10.f, 10.f});
    countedReward->color = Color::clear();
    counter->rewradMoneyText = {countedReward, figure("CountedBalance", "Your coins", 20.f, 165.f, 270.f, 24)};
    SceneObject* stars =
        MakePanel(panel, "Stars", {kDialog.x + 165.f, kDialog.y + 215.f, 270.f, 40.f}, Color::clear(), false);
    for (int i = 0; i < 3; ++i)
        MakeIcon(stars, "Star" + std::to_string(i), ui::Icon::Star,
                 {40.f + 60.f * static_cast<float>(i), 0.f, 50.f, 40.f}, 30, MenuPalette::coin);
    counter->startsObj = stars;
    SceneObject* buttons = MakePanel(panel, "AllButtons", {}, Color::clear(), false);
    buttons->GetComponent<ui::Image>()->Stretch();
    buttons->GetComponent<ui::Image>()->raycastTarget = false;
    ui::Button* next = DialogButton(buttons, HudButtons::kNext, "Next", 2, ui::Icon::Play);
    next->onClick.AddListener(complete, &LevelCompleteScript::NextButtonEvent);
    DialogButton(buttons, HudButtons::kReplay, "Replay", 1, ui::Icon::Replay)
        ->onClick.AddListener(complete, &LevelCompleteScript::ReplayButtonEvent);
    DialogButton(buttons, "CompleteHomeButton", "Home", 0, ui::Icon::Home)
        ->onClick.AddListener(manager, &UIManagerObject::RedirectHome);
    MakeDoubleCoinsButton(buttons, {kDialog.x + 400.f, kDialog.y + 160.f, 170.f, 44.f});
    counter->AllButton = buttons;
    complete->nextbutton = next->gameObject();
    complete->LOADING = MakeFullPanel(panel, "LevelLoading", MenuPalette::backdrop, false);
    counter->rate = kCountRate;
    counter->coinsSource = panel->AddComponent<AudioSource>();
    counter->coinsCountSound = SynthSounds::Get().coin;
    AddAdPlacement(panel, Adscaller_Qor::AdLocation::GameEnd);
}

void BuildPanels(GameplayHud& hud, UIManagerObject* manager) {
    SceneObject* canvas = hud.canvas;
    SceneObject* statement = Dialog(canvas, "ObjectivePanel");
    manager->ObjectivePanel = statement;
    MakeTitle(statement, "Title", "Your Task", {kDialog.x, kDialog.y + 20.f, kDialog.width, 60.f}, 40);
    manager->objectiveText =
        MakeLabel(statement, "ObjectiveText", "", {kDialog.x + 30.f, kDialog.y + 90.f, 540.f, 170.f}, 28);
    DialogButton(statement, HudButtons::kContinue, "Continue", 2, ui::Icon::Play)
        ->onClick.AddListener(manager, &UIManagerObject::DisableObjectivePanel);

    SceneObject* pause = Dialog(canvas, "PauseMenu");
    MakeTitle(pause, "Title", "Paused", {kDialog.x, kDialog.y + 30.f, kDialog.width, 60.f}, 40)->icon = ui::Icon::Pause;
    DialogButton(pause, "PauseHomeButton", "Home", 0, ui::Icon::Home)
        ->onClick.AddListener(manager, &UIManagerObject::RedirectToHome);
    DialogButton(pause, "PauseReplayButton", "Restart", 1, ui::Icon::Replay)
        ->onClick.AddListener(manager, &UIManagerObject::ReplayButtonEvent);
    DialogButton(pause, HudButtons::kResume, "Resume", 2, ui::Icon::Play)
        ->onClick.AddListener(manager, &UIManagerObject::HidePauseMenu);
    AddAdPlacement(pause, Adscaller_Qor::AdLocation::Pause);
    manager->pauseMenu = pause;

    BuildLevelComplete(canvas, manager);

    SceneObject* fail = Dialog(canvas, "LevelFailMenu");
    MakeTitle(fail, "Title", UIManagerObject::kFailTitle, {kDialog.x, kDialog.y + 20.f, kDialog.width, 60.f}, 40);
    manager->LevelfailSetment =
        MakeLabel(fail, "FailStatement", "", {kDialog.x + 30.f, kDialog.y + 90.f, 540.f, 110.f}, 28);
    manager->LevelfailReason =
        MakeLabel(fail, "FailReason", "", {kDialog.x + 30.f, kDialog.y + 90.f, 540.f, 110.f}, 28);
    manager->LevelfailReason->gameObject()->SetActive(false);
    DialogButton(fail, "FailHomeButton", "Home", 0, ui::Icon::Home)
        ->onClick.AddListener(manager, &UIManagerObject::RedirectHome);
    DialogButton(fail, HudButtons::kRetry, "Retry", 2, ui::Icon::Replay)
        ->onClick.AddListener(manager, &UIManagerObject::ReplayButtonEvent);
    AddAdPlacement(fail, Adscaller_Qor::AdLocation::GameEnd);
    manager->levelFailMenu = fail;

    SceneObject* timeUp = Dialog(canvas, "TimeUpDialog");
    MakeLabel(timeUp, "Title", "Time's up! Your free drive is over.",
              {kDialog.x + 30.f, kDialog.y + 60.f, 540.f, 120.f}, 32);
    DialogButton(timeUp, "TimeUpHomeButton", "Home", 0, ui::Icon::Home)
        ->onClick.AddListener(manager, &UIManagerObject::RedirectHome);
    DialogButton(timeUp, "TimeUpReplayButton", "Again", 2, ui::Icon::Replay)
        ->onClick.AddListener(manager, &UIManagerObject::ReplayButtonEvent);
    AddAdPlacement(timeUp, Adscaller_Qor::AdLocation::GameEnd);
    manager->timeupsDialog = timeUp;

    SceneObject* rate = Dialog(canvas, "RateUsPanel");
    MakeLabel(rate, "Title", "Enjoying the farm? Please rate us!", {kDialog.x + 30.f, kDialog.y + 60.f, 540.f, 120.f},
              30);
    DialogButton(rate, HudButtons::kRateUs, "Rate Us", 0, ui::Icon::Star)
        ->onClick.AddListener(manager, &UIManagerObject::RateUsButtonEvent);
    ui::Button* later = DialogButton(rate, HudButtons::kRateLater, "Later", 2);
    later->onClick.AddListener([offer = Ref<SceneObject>(rate)] {
        if (SceneObject* o = offer.get()) o->SetActive(false);
    });
    later->onClick.AddListener(manager, &UIManagerObject::ShowLevelComplete);
    manager->RateUsPanel = rate;

    SceneObject* carryOn = Dialog(canvas, "ContinuePanel");
    MakeLabel(carryOn, "Title", "Carry on?", {kDialog.x, kDialog.y + 60.f, kDialog.width, 60.f}, 36);
    DialogButton(carryOn, "HideContinueButton", "Carry On", 2)
        ->onClick.AddListener(manager, &UIManagerObject::HideContinue);
    manager->ContinuePannel = carryOn;

    SceneObject* fade = MakeFullPanel(canvas, "FadeInOut", {0.f, 0.f, 0.f, 0.5f}, false);
    fade->GetComponent<ui::Image>()->raycastTarget = false;
    fade->AddComponent<HudFade>()->seconds = UIManagerObject::kFadeSeconds;
    manager->FadeInOut = fade->GetComponent<ui::Image>();
    SceneObject* chainFade = MakeFullPanel(canvas, "ChainFade", Color::clear(), false);
    hud.chainFade = chainFade->GetComponent<ui::Image>();
    hud.chainFade->raycastTarget = false;

    SceneObject* loading = MakeFullPanel(canvas, "Loading", MenuPalette::backdrop, false);
    // The loading bar is the cover's child 0.
    FilledBar(loading, "LoadingBar", {340.f, 400.f, 600.f, 30.f}, MenuPalette::button, true)->track =
        MenuPalette::track;
    MakeLabel(loading, "LoadingText", "Loading...", {440.f, 300.f, 400.f, 60.f}, 36);
    loading->AddComponent<FilledLoading>();
    manager->Loading = loading;
}

} // namespace

GameplayHud MakeGameplayHud(Engine& engine) {
    GameplayHud hud;
    // The HUD's script sits on its own object ahead of the rest, so it silences the music before the level
    // manager starts the gameplay music.
    hud.manager = engine.CreateObject("UIManager")->AddComponent<UIManagerObject>();
    hud.canvas = MakeCanvas(engine, "HudCanvas", 0);
    hud.canvas->GetComponent<ui::Canvas>()->keysDrive = true;
    BuildTopBar(hud, hud.manager);
    BuildDriveControls(hud, hud.manager);
    BuildPanels(hud, hud.manager);
    return hud;
}

} // namespace tf::content
