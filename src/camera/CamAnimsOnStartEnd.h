#pragma once
// CamAnimsOnStartEnd: receives the end events of the intro and level-complete camera shots and hands over to the HUD.
#include "platform/engine/Script.h"

namespace tf {

class CamAnimsOnStartEnd : public Script {
public:
    // End of the intro shot: the gameplay HUD shows and the shot's camera goes.
    void CameraAnimatinEnd();
    // End of the level-complete shot: the camera goes and the level complete panel follows half a second later.
    void CameraAnimationOnLevelComplete();

    static constexpr float kLevelCompleteDelay = 0.5f;
};

} // namespace tf
