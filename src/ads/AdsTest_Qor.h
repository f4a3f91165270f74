#pragma once
// AdsTest_Qor: the first ad test screen: switches the panels standing for the main menu and the
// selection screen (so their placements run) and opens the gameplay test scene.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class AdsTest_Qor : public Script {
public:
    // Its own name: the game's gameplay scene is "GamePlay" and would answer first.
    static constexpr const char* kGamePlayScene = "GamePlayTest";

    Ref<SceneObject> MainMenuPannel;
    Ref<SceneObject> selectionPannel;

    void BtnMainMenu();
    void BtnSelection();
    void BtnGamePlay();
};

} // namespace tf
