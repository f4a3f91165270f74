#pragma once
// AdsTest_Qor: the first ad test screen: switches the panels standing for the main menu and the
// selection screen (so their placements run) and opens the gameplay test scene.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class AdsTest_Qor : public Script {
public:
    static constexpr const char* kGamePlayScene = "GamePlay";

    Ref<SceneObject> MainMenuPannel;
    Ref<SceneObject> selectionPannel;

    void BtnMainMenu();
    void BtnSelection();
    void BtnGamePlay();
};

} // namespace tf
