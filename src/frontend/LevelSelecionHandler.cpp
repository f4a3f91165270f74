/*
 * Switches between the mode panel and the crop level lists, going by saved progress. Enabling
 * shows the mode panel and opens the earned locks, while Start can replace that view with a list
 * after a completed level. A crop pick saves the mode and shows its list; free drive saves its
 * settings and loads the next scene after a delay. At most one list is shown at a time, through
 * ShowOnlyList.
 */
#include "frontend/LevelSelecionHandler.h"

#include "core/HudSounds.h"
#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/ChildObjects.h"
#include "mission/LevelCompleteScript.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

#include <string>

namespace tf {
namespace {

// Hides the lock overlay and lets the button take presses. A missing button is ignored.
void Unlock(SceneObject* modeButton) {
    if (!modeButton) return;
    SetChildShown(modeButton, 0, false);
    if (auto* button = modeButton->GetComponent<ui::Button>()) button->interactable = true;
}

} // namespace

void LevelSelecionHandler::OnEnable() {
    SetShown(Modes, true);
    UnlockModes();
}

void LevelSelecionHandler::Start() {
    if (!LevelCompleteScript::PanelDecider) return;
    // Back from a completed level: the list of the highest opened crop mode wins, and the mode panel comes
    // back only when the next level opens the corn or cotton crop.
    SetShown(Modes, false);
    const int unlocked = PrefsManager::GetLevelLocking();
    const int level = PrefsManager::GetCurrentLevel();
    // The checks run from lowest to highest, so the last one that passes decides the list. With 11
    // unlocked and level 11 current, list 0 gives way to list 1 and the mode panel returns as
    // well.
    if (unlocked > 1) ShowOnlyList(0);
    if (unlocked > kCornAbove) {
        if (level == kCornAbove + 1) SetShown(Modes, true);
        ShowOnlyList(1);
    }
    if (unlocked > kCottonAbove) {
        if (level == kCottonAbove + 1) SetShown(Modes, true);
        ShowOnlyList(2);
    }
}

// Read anew each frame, so coins gained or spent elsewhere show up without a notification.
void LevelSelecionHandler::Update() { SetLabel(coinsValue, std::to_string(PrefsManager::GetCoinsValue())); }

void LevelSelecionHandler::FreeMode(bool iscoin) {
    PlayEffect(&SoundManager::click);
    // Tested before anything is saved, so a refused press leaves the stored modes untouched. With
    // 3 unlocked the coin variant is refused, with 4 it starts.
    if (iscoin && PrefsManager::GetLevelLocking() <= kCoinModeAbove) {
        SetShown(errorOnMode, true);
        return;
    }
    PrefsManager::SetCoinMode(iscoin ? 1 : 0);
    SetShown(Modes, false);
    PrefsManager::SetGameMode("free");
    SetShown(loading, true);
    Invoke(&LevelSelecionHandler::LoadScene, kHandOverSeconds);
}

void LevelSelecionHandler::ChallangeMode(int modselect) {
    PlayEffect(&SoundManager::click);
    ModeSelected(modselect);
}

void LevelSelecionHandler::ModeSelected(int modselect) {
    PlayEffect(&SoundManager::click);
    SetShown(Modes, false);
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(modselect);
    // Uses the value just saved, the same one ReturnToLevelList reads later to reopen this list.
    ShowOnlyList(PrefsManager::GetLevelMode());
}

void LevelSelecionHandler::LoadScene() { engine().LoadSceneAsync(engine().activeSceneIndex() + 1); }

void LevelSelecionHandler::UnlockModes() {
    const int unlocked = PrefsManager::GetLevelLocking();
    // Strictly above the limit: corn opens at 11 and cotton at 21. Nothing here locks a button
    // again.
    if (unlocked > kCornAbove) Unlock(CornMode.get());
    if (unlocked > kCottonAbove) Unlock(CottonMode.get());
}

void LevelSelecionHandler::ReturnToLevelList() {
    SetShown(Modes, false);
    ShowOnlyList(PrefsManager::GetLevelMode());
}

void LevelSelecionHandler::BackToModes() {
    PlayEffect(&SoundManager::click);
    for (const Ref<SceneObject>& list : Levels) SetShown(list, false);
    SetShown(Modes, true);
}

void LevelSelecionHandler::ShowOnlyList(int cropMode) {
    // Hiding every list first means the caller need not know which one was open.
    for (const Ref<SceneObject>& list : Levels) SetShown(list, false);
    SetShown(ObjectAt(Levels, cropMode, "Levels"), true);
}

} // namespace tf
