#pragma once
// EnableEffect: shows an effect when a scene event asks for it (the finish effect).
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class EnableEffect : public Script {
public:
    Ref<SceneObject> Effect;

    void EnableFinsihEffect();
};

} // namespace tf
