#pragma once
// OpponentTrigger: on an opponent car of the racing scenes. The finish stops it and its stopwatch once;
// nitro pickups show its boost effects.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class OpponentTrigger : public Script {
public:
    Ref<SceneObject> blueNos;   // boost effect of a blue pickup
    Ref<SceneObject> yellowNos; // boost effect of a yellow pickup
    bool IsOnce = true;

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tf
