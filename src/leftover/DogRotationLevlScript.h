#pragma once
// DogRotationLevlScript: a turntable that spins its model once every 2 seconds about the up axis.
#include "platform/engine/Script.h"

namespace tf {

// Starts turning whenever it is enabled; each turn ends back on the rotation it started from.
class DogRotationLevlScript : public Script {
public:
    static constexpr float kTurnSeconds = 2.f;

protected:
    void OnEnable() override;

private:
    Routine Rotate(float duration);
};

} // namespace tf
