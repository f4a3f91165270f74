#pragma once
// VehicleEffects: feeds a vehicle's own effects from how it drives: dust behind the rear wheels grows with
// speed while they touch the ground, exhaust puffs grow with the throttle, the flame burns while nitro runs.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <array>
#include <vector>

namespace tf {
class ParticleSystem;
class VehicleController;
} // namespace tf

namespace tf::content {

class VehicleEffects : public Script {
public:
    Ref<VehicleController> controller;
    std::array<Ref<ParticleSystem>, 2> wheelDust; // rear left, rear right
    Ref<ParticleSystem> exhaust;
    Ref<ParticleSystem> flame;
    // Work dust shown by the field's zone (the plow's): it rises only as fast as the vehicle moves.
    std::vector<Ref<ParticleSystem>> workDust;

    // Below this speed (km/h) no dust rises; at the top speed it is full.
    static constexpr float kDustFromKmh = 1.5f;
    // Share of the exhaust's rate at idle; the throttle adds the rest.
    static constexpr float kIdleExhaust = 0.25f;

protected:
    void Update() override;
};

} // namespace tf::content
