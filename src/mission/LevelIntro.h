#pragma once
// LevelIntro: plays the level's opening camera shot for a while, then starts the objective chain and removes itself.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class LevelIntro : public Script {
public:
    Ref<Component> Cam;         // the intro camera
    Ref<SceneObject> CamDummie; // whose rotation the camera takes unless DontRotate is off
    bool DontRotate = false;
    std::vector<Ref<SceneObject>> ToEnable; // shown during the intro
    float delay = 0.f;                      // seconds of game time

    // Intros whose shot is still on screen: the level's clock waits for them.
    static inline int running = 0;

    void EndIt();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;
};

} // namespace tf
