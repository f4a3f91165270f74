#pragma once
// GamePlayTest_Qor: the second ad test screen: shows the panels standing for the pause, game-over and
// success screens over the in-game layer (so their placements run), and goes back.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class GamePlayTest_Qor : public Script {
public:
    static constexpr int kMainMenuScene = 1;

    Ref<SceneObject> pasuePannel;
    Ref<SceneObject> gameOverPannel;
    Ref<SceneObject> gameSuccessPannel;
    Ref<SceneObject> gameOn; // the in-game layer

    void btnPause();
    void btnGameOver();
    void btnGameSuccess();
    void btnBack();
    void btnBackMainMenu();

private:
    void HidePanels();
};

} // namespace tf
