#pragma once
// BushGlow: the bushes of a planing level share one material; once only a few are left it pulses towards the
// guide's yellow, so the last ones read as the targets from across the field.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Color.h"

#include <memory>

namespace tf {
class Material;
} // namespace tf

namespace tf::content {

class BushGlow : public Script {
public:
    // The bush group; its children tagged "Bushes" and still shown are the ones left.
    Ref<SceneObject> group;
    std::shared_ptr<Material> material;
    Color base;
    Color glow;
    // The glow starts when this many bushes or fewer are left.
    int glowFrom = 6;
    // Pulses a second, and how far towards the glow the colour goes at the low and high of a pulse.
    float pulses = 1.2f;
    float low = 0.25f;
    float high = 0.6f;

    // Bushes left at the last count.
    int remaining() const { return remaining_; }

protected:
    void LateUpdate() override;

private:
    int countedAt_ = -1;
    int remaining_ = 0;
    float clock_ = 0.f;
};

} // namespace tf::content
