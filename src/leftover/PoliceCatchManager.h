#pragma once
// PoliceCatchManager: sends a police agent after the chase's target and tells when it has caught up.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Every 0.2 s measures the distance to the "Enemy" object and steers its own navigation agent to the
// "PlayerPoint" object; within 1 m of the enemy it is caught and the chase stops.
class PoliceCatchManager : public Script {
public:
    static constexpr float kCatchDistance = 1.f;
    static constexpr float kChaseInterval = 0.2f;

    Ref<SceneObject> Enemy;       // found by tag on the first frame
    Ref<SceneObject> PlayerPoint; // found by tag on the first frame
    float distance = 0.f;         // to the enemy at the last check; a negative value stops the chase
    bool isCaught = false;

protected:
    void Start() override;

private:
    Routine MoveTowardsEnemy();
};

} // namespace tf
