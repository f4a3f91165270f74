#pragma once
// NOS_Filled: the HUD's nitro bar; shows the player vehicle's nitro amount, emptied when the run starts.
#include "platform/engine/Script.h"

namespace tf {

class NOS_Filled : public Script {
protected:
    void Start() override;
    void Update() override;
};

} // namespace tf
