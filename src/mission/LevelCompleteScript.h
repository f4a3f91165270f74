#pragma once
// LevelCompleteScript: the level complete panel: pays the level's coins, unlocks the next level, offers next and
// replay.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

namespace tf {

class LevelCompleteScript : public Script {
public:
    // The next load is a replay from this panel (read by the level spawner).
    static inline bool oneTimeInstantiate = false;
    // The menu scene opens on its level list (set by next, cleared by the ways home).
    static inline bool PanelDecider = false;

    int reward = 0;
    int FreeCoins = 0;
    int Total = 0;
    Ref<ui::Text> rewardtext;
    Ref<ui::Text> freecoin;
    Ref<ui::Text> allcoin;
    Ref<SceneObject> LOADING;
    Ref<SceneObject> nextbutton;

    void NextButtonEvent();
    void ReplayButtonEvent();
    // Pays Total once more, after a rewarded video of the double-coins kind.
    void DoubleCoins();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace tf
