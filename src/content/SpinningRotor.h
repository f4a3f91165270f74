#pragma once
// SpinningRotor: turns a rotor look about its own up axis while the game is drawn.
#include "platform/engine/Script.h"

namespace tf::content {

class SpinningRotor : public Script {
public:
    float degreesPerSecond = 900.f;

protected:
    void LateUpdate() override;
};

} // namespace tf::content
