/*
 * Runs the gameplay HUD by showing and hiding panels, stopping and starting game time and playing
 * sounds. The statement panel opens on enable with time stopped and the controls hidden, and
 * closing it undoes both unless an opening shot is still running. The delayed endings set their
 * flags at once and leave the panel to Invoke; completeShown is then tested when a failure or
 * time-up comes due. Time scale is global: the statement, pause and failure panels stop it, and
 * DisableObjectivePanel, HidePauseMenu and Reset set it running again.
 */
#include "mission/UIManagerObject.h"

#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "core/SoundManager.h"
#include "mission/HudAdHooks.h"
#include "mission/LevelCompleteScript.h"
#include "mission/LevelIntro.h"
#include "mission/LevelWiseTractors.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/Application.h"

namespace tf {
namespace {

constexpr int kFreeModeStatement = 30;

std::vector<std::string> BuildStatements() {
    const std::string plane = "Pick Up The Tractor And Attach Planning Machine To Plane The Cultivated Ground.";
    const std::string plow = "Pick Up The Tractor And Attach Plowing Machine To Plowing The Plane Ground.";
    const std::string water = "Pick Up The Tractor And Attach Water Tank And Give Water To The Field.";
    const std::string spray = "Fly And Spray To The Fields.";
    const std::string cut = "Its Time To Cut Down The Ready Field.";
    const std::string collect = "Pick Up The Tractor And Attach Trolly And Collect The Ready Field.";
    const std::string wash = "Pick Up Tractor And Wash Your Dirty Tractor In Service Shop.";
    const std::string free = " Collect coins while practicing your driving skills.";
    auto seeds = [](const char* crop) {
        return std::string("Pick Up The Tractor And Attach Seeding Machine And Disseminate ") + crop +
               " Seeds In Fields.";
    };
    // Three rounds of ten jobs, for wheat, corn and cotton, in level order: level 13 reads
    // position 12, the corn seeding line. An entry added among them would shift the later levels
    // and the position kFreeModeStatement must hold.
    return {
        plane,
        plow,
        seeds("Wheat"),
        water,
        spray,
        "Pick Up The Tractor And Refill The Feul.",
        cut,
        collect,
        "Pick Up The Tractor And Attach Trolly And Sell Out The Wheat.",
        wash,
        plane,
        plow,
        seeds("Corn"),
        water,
        spray,
        "Pick Up The Tractor And Refill The Fuel.",
        cut,
        collect,
        "Pick Up The Tractor And Attach Trolly And Sell Out The Corn Field.",
        wash,
        plane,
        plow,
        seeds("Cotton"),
        water,
        spray,
        "Pick Up The Tractor And Refill The Fuel.",
        cut,
        collect,
        "Pick Up The Tractor And Attach Trolly And Sell Out The Cotton.",
        wash,
        free,
        free,
        free,
    };
}

} // namespace

// The list must exist before OnEnable, which already reads a statement from it.
void UIManagerObject::Awake() { ObjectiveText = BuildStatements(); }

void UIManagerObject::Start() {
    instance = this;
    HudAdHooks::RequestBanner();
    AudioListener::SetVolume(PrefsManager::GetSound());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(nullptr);
    // The bar shows work left, so it starts full.
    if (ui::Image* bar = WorkingFiller.get()) bar->SetFillAmount(1.f);
}

void UIManagerObject::OnEnable() { ShowStatment(); }

void UIManagerObject::ShowLevelCompleteAfter(float time) {
    if (PrefsManager::IsFreeDrive()) return;
    endingAsked = true;
    completeAsked = true;
    Invoke(&UIManagerObject::ShowLevelComplete, time);
}

void UIManagerObject::ShowRateOffer() {
    endingAsked = true;
    completeAsked = true;
    SetShown(driveControlsCanvas, false);
    SetShown(RateUsPanel, true);
}

// Invoke is given no arguments, so both texts wait in fields until LevelFail reads them. A second
// call before then replaces what the pending one will show.
void UIManagerObject::ShowLevelFailAfter(float time, const std::string& LevelFailStatment, const std::string& reason) {
    endingAsked = true;
    statment = LevelFailStatment;
    failReason = reason;
    Invoke(&UIManagerObject::LevelFail, time);
}

// completeShown is tested in ShowTimeUps, when the delay is over, so a level completed in the
// meantime still wins.
void UIManagerObject::ShowTimeUpAfter(float time) {
    endingAsked = true;
    Invoke(&UIManagerObject::ShowTimeUps, time);
}

// Free drive is checked again since this can be called without ShowLevelCompleteAfter. Setting
// completeShown makes a LevelFail or ShowTimeUps that comes due later return at once.
void UIManagerObject::ShowLevelComplete() {
    if (PrefsManager::IsFreeDrive()) return;
    completeShown = true;
    SetShown(levelCompleteMenu, true);
    HideGamePlay();
}

void UIManagerObject::LevelFail() {
    // The level is won and paid: a late crash or time-up must not freeze the panel's Next and Replay.
    if (completeShown) return;
    // Frozen before the panel's ad placement can show anything.
    Time::SetTimeScale(0.f);
    SetShown(levelFailMenu, true);
    SetLabel(LevelfailSetment, statment);
    SetLabel(LevelfailReason, failReason);
    // A statement that only repeats the title gives its place to the reason; any other keeps the top of it
    // with the reason at the foot.
    const bool standsIn = !failReason.empty() && statment == kFailTitle;
    // With an empty reason both flags are false, so the statement stands alone in the middle and
    // the reason label is hidden. The title match is exact, letter case included.
    const bool both = !failReason.empty() && !standsIn;
    if (ui::Text* line = LevelfailSetment.get()) {
        line->gameObject()->SetActive(!standsIn);
        line->alignment = both ? ui::TextAnchor::UpperCenter : ui::TextAnchor::MiddleCenter;
    }
    if (ui::Text* reason = LevelfailReason.get()) {
        reason->gameObject()->SetActive(!failReason.empty());
        reason->alignment = both ? ui::TextAnchor::LowerCenter : ui::TextAnchor::MiddleCenter;
    }
    PlayEffect(&SoundManager::levelFail);
    HideGamePlay();
}

void UIManagerObject::ShowTimeUps() {
    if (completeShown) return;
    Time::SetTimeScale(0.f);
    SetShown(timeupsDialog, true);
    HideGamePlay();
}

// Levels count from 1 and positions from 0, hence the minus one. A null entry opens the panel with
// empty text.
void UIManagerObject::ShowStatment() {
    const int position = PrefsManager::IsFreeDrive() ? kFreeModeStatement : PrefsManager::GetCurrentLevel() - 1;
    const std::string* statement = EntryAt(ObjectiveText, position, "ObjectiveText");
    ShowDialog(statement ? *statement : std::string());
}

void UIManagerObject::ShowDialog(const std::string& objectiveStatment) {
    SetLabel(objectiveText, objectiveStatment);
    Time::SetTimeScale(0.f);
    SetShown(ObjectivePanel, true);
    HideGamePlay();
}

void UIManagerObject::DisableObjectivePanel() {
    Time::SetTimeScale(1.f);
    SetShown(ObjectivePanel, false);
    // An opening shot still to play brings the controls back at its end: no driving blind under it.
    if (LevelIntro::running == 0) ShowGamePlay();
}

void UIManagerObject::HideGamePlay() { SetShown(driveControlsCanvas, false); }

void UIManagerObject::ShowGamePlay() {
    SetShown(SkipButton, false);
    SetShown(driveControlsCanvas, true);
    if (LevelWiseTractors* guide = LevelWiseTractors::instance.get()) guide->WorkingFillerObjectShow();
}

// Bar and percentage stay as last drawn when there is no guide, no record, or a total that is not
// above 0, which could not serve as the divisor.
void UIManagerObject::WorkingDone() {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    const PathsOfLevels* record = guide ? guide->CurrentRecord() : nullptr;
    if (!record) return;
    if (record->TotalPatch <= 0) {
        Log::Error("TotalPatch of level " + std::to_string(guide->currentLevel + 1) + " is not above 0");
        return;
    }
    const float left = static_cast<float>(record->ValOfPatch) / static_cast<float>(record->TotalPatch);
    if (ui::Image* bar = WorkingFiller.get()) bar->SetFillAmount(left);
    // Truncated, not rounded: 3 of 12 patches left gives 75, and 1 of 3 left gives 66. A count
    // below zero can pass 100, as -1 of 12 gives 108, and is then shown as 100%.
    const int percent = static_cast<int>((1.f - left) * 100.f);
    SetLabel(PercentageText, percent > 100 ? "100%" : std::to_string(percent) + " % ");
}

void UIManagerObject::WorkingDoneAfter() { SetLabel(PercentageText, "100%"); }

void UIManagerObject::ShowFadeInFadeOut() {
    if (ui::Image* fade = FadeInOut.get()) fade->gameObject()->SetActive(true);
    Invoke(&UIManagerObject::HideFadeInOut, kFadeSeconds);
}

void UIManagerObject::HideFadeInOut() {
    if (ui::Image* fade = FadeInOut.get()) fade->gameObject()->SetActive(false);
}

void UIManagerObject::ShowPauseMenu() {
    // Frozen at the press, before the menu's ad placement can put anything on screen: an ad over the pause
    // menu must not run the clock or roll the vehicle on.
    ChangeTimeScale();
    SetShown(pauseMenu, true);
    PlayEffect(&SoundManager::click);
    AudioListener::SetVolume(0.f);
    HideGamePlay();
}

void UIManagerObject::ChangeTimeScale() { Time::SetTimeScale(0.f); }

void UIManagerObject::HidePauseMenu() {
    Time::SetTimeScale(1.f);
    SetShown(pauseMenu, false);
    // The volume comes back before the click, which would otherwise be played into the listener
    // ShowPauseMenu muted, and it is read from the saved setting instead of assumed full.
    AudioListener::SetVolume(PrefsManager::GetSound());
    PlayEffect(&SoundManager::click);
    ShowGamePlay();
}

// Takes back a failure so the run can go on. completeAsked and completeShown are left alone, so a
// completed level still blocks the failure and time-up panels.
void UIManagerObject::Reset() {
    endingAsked = false;
    SetShown(levelFailMenu, false);
    Time::SetTimeScale(1.f);
}

void UIManagerObject::ShowContinue() { SetShown(ContinuePannel, true); }
void UIManagerObject::HideContinue() { SetShown(ContinuePannel, false); }
void UIManagerObject::HideLevelComplete() { SetShown(levelCompleteMenu, false); }

void UIManagerObject::RedirectToHome() {
    Time::SetTimeScale(0.f);
    SetShown(Loading, true);
    PrefsManager::SetOnceTime(1);
    // Home must be the scene directly before this one in index order: from index 2 this loads 1.
    engine().LoadScene(engine().activeSceneIndex() - 1);
    PlayEffect(&SoundManager::click);
    HudAdHooks::DestroyBanner();
}

void UIManagerObject::RedirectHome() {
    Time::SetTimeScale(1.f);
    SetShown(Loading, true);
    LevelCompleteScript::PanelDecider = false;
    engine().LoadScene(engine().activeSceneIndex() - 1);
    PlayEffect(&SoundManager::click);
    HudAdHooks::DestroyBanner();
}

void UIManagerObject::ReplayButtonEvent() {
    SetShown(Loading, true);
    Time::SetTimeScale(1.f);
    engine().LoadScene(engine().activeSceneIndex());
    PlayEffect(&SoundManager::click);
    HudAdHooks::DestroyBanner();
}

void UIManagerObject::RateUsButtonEvent() {
    PlayEffect(&SoundManager::click);
    // The market scheme opens an app's store page on Android; the identifier makes it this app's
    // own page.
    Application::OpenURL("market://details?id=" + Application::identifier());
}

} // namespace tf
