#pragma once
// LevelLockingCheck: unlocks one level button of a level list once the level is unlocked.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Sits on the level button; the button's child 2 is its lock overlay. The button starts locked in the scene.
class LevelLockingCheck : public Script {
public:
    int ID = 1;                     // level number of the button, 1..30
    int LockingValue = 0;           // the last "UNLOCKLEVEL" read
    Ref<SceneObject> completedMark; // shown once the level has been finished (the next one is open)

protected:
    void OnEnable() override;
};

} // namespace tf
