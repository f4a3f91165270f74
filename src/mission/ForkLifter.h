#pragma once
// ForkLifter: raises and lowers a fork lift's fork while the seventh HUD slider is pushed past ±0.4.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class ForkLifter : public Script {
public:
    Ref<SceneObject> FrontLifter; // the fork; moves between -0.1 and 0.1 local height
    Ref<SceneObject> slider;      // the lift control, shown on the first frame
    bool ispark = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerExit(Collider& other) override;

private:
    void Lift(float speed);
};

} // namespace tf
