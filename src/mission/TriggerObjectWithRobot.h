#pragma once
// TriggerObjectWithRobot: the spraying robot's zone handler. The finish ends the level, spray zones show the
// spray while the robot flies over unfinished fields, and the tractor zone brings the level's vehicle in or
// takes it away again.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class TriggerObjectWithRobot : public Script {
public:
    bool IsOnce = true; // the finish can still happen, and the tractor zone still switches the object lists
    bool done = false;  // set by TimeCount; the tractor zone acts only while it is set
    std::vector<Ref<SceneObject>> ActiveObjects;   // shown when the tractor zone acts
    std::vector<Ref<SceneObject>> DeactiveObjects; // hidden when the tractor zone acts
    Ref<SceneObject> Particles;                    // the spray effect

    // Waits 1 s of game time, then sets done.
    Routine TimeCount();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Finish();
    void Spray();
    void InTractorZone(SceneObject& zone);
    void LeaveTractorZone();
    bool Flying() const;
};

} // namespace tf
