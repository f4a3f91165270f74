#pragma once
// DriveButtonGlow: lights an on-screen drive control while it is held, by the pointer, the keys or the pad,
// so the player sees which pedal or arrow the tractor is obeying.
#include "platform/engine/Script.h"
#include "platform/math/Color.h"

namespace tf::content {

class DriveButtonGlow : public Script {
public:
    Color rest{1.f, 1.f, 1.f, 0.3f};
    Color held{1.f, 0.8f, 0.3f, 0.75f};

protected:
    void LateUpdate() override;
};

} // namespace tf::content
