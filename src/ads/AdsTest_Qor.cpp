/*
 * Swaps two panels by showing one and hiding the other, and loads the gameplay test scene by name.
 */
#include "ads/AdsTest_Qor.h"

#include "core/SceneAccess.h"
#include "platform/engine/Engine.h"

namespace tf {

void AdsTest_Qor::BtnMainMenu() {
    SetShown(MainMenuPannel, true);
    SetShown(selectionPannel, false);
}

void AdsTest_Qor::BtnSelection() {
    SetShown(MainMenuPannel, false);
    SetShown(selectionPannel, true);
}

void AdsTest_Qor::BtnGamePlay() { engine().LoadScene(kGamePlayScene); }

} // namespace tf
