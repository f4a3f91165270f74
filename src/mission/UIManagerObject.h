#pragma once
// UIManagerObject: the gameplay HUD: statement panel, driving controls, progress bars, fades, pause menu,
// the three endings of a run and the ways out of the scene.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tf {

class UIManagerObject : public Script {
public:
    // The gameplay scene's HUD, published on its first frame.
    static inline Ref<UIManagerObject> instance;

    Ref<ui::Image> FadeInOut;     // full-screen fade of ShowFadeInFadeOut
    Ref<ui::Image> Filling;       // station fill bar, driven by the station
    Ref<ui::Image> WorkingFiller; // work bar: share of patches left
    Ref<ui::Image> WashingFiller; // washing bar, driven by the wash point
    Ref<SceneObject> WorkingFillerObject;
    Ref<SceneObject> pauseMenu;
    Ref<SceneObject> levelCompleteMenu;
    Ref<SceneObject> levelFailMenu;
    static constexpr const char* kFailTitle = "Level Failed"; // the fail panel's title
    Ref<SceneObject> timeupsDialog;
    Ref<SceneObject> RateUsPanel;
    Ref<SceneObject> ObjectivePanel; // the statement panel
    Ref<SceneObject> ContinuePannel;
    Ref<SceneObject> SkipButton;
    Ref<SceneObject> Loading; // cover shown before a scene change
    Ref<SceneObject> driveControlsCanvas;
    Ref<ui::Text> objectiveText;
    Ref<ui::Text> LevelfailSetment;
    // What ended the run: shown instead of a statement that only repeats the panel's title, under any other.
    Ref<ui::Text> LevelfailReason;
    Ref<ui::Text> PercentageText;

    // The finish reached with the rate offer on screen instead of the complete panel: the run is won, so the
    // clock stops while the player answers it.
    void ShowRateOffer();
    // Endings, each after the given seconds of game time. Free drive never completes a level, and no
    // failure follows a level complete panel.
    void ShowLevelCompleteAfter(float time);
    // reason: a line saying what ended the run, in place of a statement that is only the panel's title.
    void ShowLevelFailAfter(float time, const std::string& LevelFailStatment, const std::string& reason = {});
    void ShowTimeUpAfter(float time);
    void ShowLevelComplete();
    void LevelFail();
    void ShowTimeUps();
    // An ending has been asked for and not taken back by Reset: the countdown stops for it.
    bool EndingAsked() const { return endingAsked; }
    // The level complete panel has been asked for.
    bool CompleteAsked() const { return completeAsked; }

    // Statement panel; game time stands still while it is up.
    void ShowStatment();
    void ShowDialog(const std::string& objectiveStatment);
    void DisableObjectivePanel();

    void HideGamePlay();
    void ShowGamePlay();
    // Redraws the work bar and percentage from the level's patches left.
    void WorkingDone();
    void WorkingDoneAfter();
    // How long the stage-change fade stays up.
    static constexpr float kFadeSeconds = 2.5f;
    void ShowFadeInFadeOut();
    void HideFadeInOut();

    void ShowPauseMenu();
    void ChangeTimeScale();
    void HidePauseMenu();
    void Reset();
    void ShowContinue();
    void HideContinue();
    void HideLevelComplete();

    // Ways out of the scene.
    void RedirectToHome();
    void RedirectHome();
    void ReplayButtonEvent();
    void RateUsButtonEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // The statements by position: levels 1..30 at 0..29, free mode at 30..32.
    std::vector<std::string> ObjectiveText;
    // The failure statement the next LevelFail shows.
    std::string statment;
    std::string failReason;
    bool endingAsked = false;
    bool completeAsked = false;
    bool completeShown = false;
};

} // namespace tf
