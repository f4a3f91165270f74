#pragma once
// WorkEffect: on a machine's work zone, runs its effect (seeds, water, straw, soil dust) while the zone sweeps
// over the field's patches (or the scrub of a field to plane), faster the faster the vehicle goes.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {
class ParticleSystem;
class VehicleController;
} // namespace tf

namespace tf::content {

class WorkEffect : public Script {
public:
    Ref<ParticleSystem> effect;

    // The zone counts as at work this long after it last overlapped a patch (trigger messages come per step).
    static constexpr double kWorkingSeconds = 0.25;
    // Share of the effect while the zone works at a crawl.
    static constexpr float kSlowWork = 0.35f;

    bool working() const;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnDisable() override;

private:
    void Touch(Collider& other);

    Ref<VehicleController> vehicle_;
    double lastTouch_ = -1.0;
};

} // namespace tf::content
