/*
 * Turns the controlled vehicle's speed, load and nitro state into emission shares on every update,
 * passing over any effect that is not set.
 */
#include "content/EffectVehicle.h"

#include "content/EffectLooks.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/ParticleSystem.h"

namespace tf::content {

void VehicleEffects::Update() {
    VehicleController* car = controller.get();
    if (!car) return;
    // The floor of 2.5 km/h keeps the range at least 1 km/h wide, so a tiny top speed cannot make
    // it empty or reversed.
    const float top = Mathf::Max(car->tuning.topSpeedKmh, kDustFromKmh + 1.f);
    const float pace = Mathf::InverseLerp(kDustFromKmh, top, car->speedKmh());
    // Slots 0 and 1 read wheels 2 and 3.
    for (size_t i = 0; i < wheelDust.size(); ++i)
        if (ParticleSystem* dust = wheelDust[i].get())
            dust->emission = car->wheel(static_cast<int>(i) + 2).grounded ? pace : 0.f;
    for (const Ref<ParticleSystem>& work : workDust)
        if (ParticleSystem* dust = work.get()) dust->emission = pace > 0.f ? Mathf::Max(pace, 0.3f) : 0.f;

    const float load = Mathf::Clamp01(car->load());
    if (ParticleSystem* smoke = exhaust.get()) {
        // Size and alpha are scaled from this fixed look, because scaling last frame's values
        // would compound.
        static const ParticleLook kPuff = EffectLooks::Exhaust();
        smoke->emission = kIdleExhaust + (1.f - kIdleExhaust) * load;
        // A pressed throttle sends out bigger, darker puffs.
        smoke->look.endSize = kPuff.endSize * (1.f + 1.2f * load);
        smoke->look.startColor.a = kPuff.startColor.a * (0.7f + 0.5f * load);
    }
    if (ParticleSystem* fire = flame.get()) fire->emission = car->nitroActive() ? 1.f : 0.f;
}

} // namespace tf::content
