#pragma once
// TurningReel: turns a cutter head's reel about its shaft (local x) as the head moves forward over the
// ground, so it sweeps the crop in while the harvester cuts and stands still while it waits.
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf::content {

class TurningReel : public Script {
public:
    float radius = 0.5f;     // metres from the shaft to the bats
    float overspeed = 1.25f; // the bats sweep a little faster than the ground goes by

    // Degrees the reel turns for a forward move of `metres`; none for a move backwards.
    float TurnFor(float metres) const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Vector3 last_{};
};

} // namespace tf::content
