/*
 * Switches between the in-game layer and one panel at a time by showing one and hiding the other.
 * Nothing records which panel is open, so both ways back hide all three before showing the layer
 * or loading the menu scene.
 */
#include "ads/GamePlayTest_Qor.h"

#include "core/SceneAccess.h"
#include "platform/engine/Engine.h"

namespace tf {

void GamePlayTest_Qor::btnPause() {
    SetShown(pasuePannel, true);
    SetShown(gameOn, false);
}

void GamePlayTest_Qor::btnGameOver() {
    SetShown(gameOverPannel, true);
    SetShown(gameOn, false);
}

void GamePlayTest_Qor::btnGameSuccess() {
    SetShown(gameSuccessPannel, true);
    SetShown(gameOn, false);
}

void GamePlayTest_Qor::btnBack() {
    HidePanels();
    SetShown(gameOn, true);
}

void GamePlayTest_Qor::btnBackMainMenu() {
    HidePanels();
    engine().LoadScene(kMainMenuScene);
}

void GamePlayTest_Qor::HidePanels() {
    SetShown(gameOverPannel, false);
    SetShown(gameSuccessPannel, false);
    SetShown(pasuePannel, false);
}

} // namespace tf
