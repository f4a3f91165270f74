#pragma once
// ArrowPointer: an arrow that points at the chase's target, or at the evidence on an investigation level.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Picks its target 2 s after its first frame ("Proof" when isInvestigatedLevel, else "Enemy") and turns to
// look at it every physics step.
class ArrowPointer : public Script {
public:
    static constexpr float kFindDelay = 2.f;

    bool isInvestigatedLevel = false;
    Ref<SceneObject> target;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Routine FindTarget();
};

} // namespace tf
