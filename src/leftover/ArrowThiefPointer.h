#pragma once
// ArrowThiefPointer: an arrow that points at the "Enemy" object from the first frame on.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Finds its target on its first frame and turns to look at it every physics step.
class ArrowThiefPointer : public Script {
public:
    Ref<SceneObject> target;

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace tf
