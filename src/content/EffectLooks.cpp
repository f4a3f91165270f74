/*
 * Holds the tuning of each farm effect as a function that fills a ParticleLook and returns it by
 * value, so a caller may alter its copy without touching other emitters. Positive gravity pulls
 * down and negative lets dust and smoke drift up. Rate times lifetime gives the steady number of
 * live particles, which maxParticles is sized against, except in the two bursts, where the limit
 * is far lower. Most looks fade to alpha 0; seeds and crop stay visible to the end, since they are
 * solid things.
 */
#include "content/EffectLooks.h"

#include "platform/art/Palette.h"

namespace tf::content {
namespace {

// Replaces the alpha rather than scaling it, so the colour's own alpha is lost.
constexpr Color WithAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

// Straight mix from a at t = 0 to b at t = 1: a channel going from 0.2 to 0.8 at t = 0.45 gives
// 0.47. The result is opaque whatever the inputs were, so callers set transparency afterwards with
// WithAlpha.
constexpr Color Blend(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}

} // namespace

ParticleLook EffectLooks::WheelDust() {
    ParticleLook l;
    l.rate = 14.f;
    l.lifetime = 1.3f;
    l.velocity = {0.f, 0.7f, -1.2f};
    l.spread = 0.5f;
    l.birthBox = {0.5f, 0.1f, 0.3f};
    l.gravity = -0.2f;
    l.drag = 1.2f;
    l.startSize = 0.5f;
    l.endSize = 1.8f;
    l.startColor = WithAlpha(FarmPalette::road, 0.55f);
    l.endColor = WithAlpha(FarmPalette::road, 0.f);
    // 14 a second living 1.3 s is about 18 alive at once, so 20 leaves a little room.
    l.maxParticles = 20;
    return l;
}

ParticleLook EffectLooks::SoilDust() {
    // Lifetime, spread, gravity, drag and both sizes come from the wheel dust, so retuning those
    // there changes the soil dust too, and with it the planer's and the plow's dust.
    ParticleLook l = WheelDust();
    l.rate = 22.f;
    l.birthBox = {5.f, 0.2f, 0.4f};
    l.velocity = {0.f, 1.f, -0.6f};
    l.startColor = WithAlpha(FarmPalette::soil, 0.6f);
    l.endColor = WithAlpha(FarmPalette::planed, 0.f);
    l.maxParticles = 28;
    return l;
}

ParticleLook EffectLooks::WaterSpray() {
    ParticleLook l;
    l.rate = 60.f;
    l.lifetime = 0.8f;
    // Thrown slightly upwards first: against gravity 7 the rise of 1.2 lasts about 0.17 s, then
    // the water arcs down behind the boom.
    l.velocity = {0.f, 1.2f, -3.f};
    l.spread = 1.f;
    l.birthBox = {6.f, 0.2f, 0.2f};
    l.gravity = 7.f;
    l.drag = 0.6f;
    l.startSize = 0.22f;
    l.endSize = 0.7f;
    // One droplet colour serves both ends, so the spray thins out without changing hue.
    const Color droplet = Blend(FarmPalette::water, MachinePalette::white, 0.45f);
    l.startColor = WithAlpha(droplet, 0.75f);
    l.endColor = WithAlpha(droplet, 0.f);
    l.maxParticles = 56;
    return l;
}

ParticleLook EffectLooks::Seeds() {
    ParticleLook l;
    l.rate = 55.f;
    l.lifetime = 0.45f;
    l.velocity = {0.f, -0.6f, -0.4f};
    l.spread = 0.25f;
    l.birthBox = {5.f, 0.1f, 0.3f};
    l.gravity = 9.8f;
    l.startSize = 0.14f;
    l.endSize = 0.1f;
    l.startColor = FarmPalette::wheat;
    l.endColor = WithAlpha(FarmPalette::stubble, 0.6f);
    l.maxParticles = 40;
    return l;
}

ParticleLook EffectLooks::Mist() {
    ParticleLook l;
    l.rate = 40.f;
    l.lifetime = 1.1f;
    l.velocity = {0.f, -2.2f, 0.f};
    l.spread = 0.8f;
    l.birthBox = {2.4f, 0.1f, 2.4f};
    l.gravity = 0.5f;
    l.drag = 1.5f;
    l.startSize = 0.35f;
    l.endSize = 1.3f;
    l.startColor = WithAlpha(Blend(SkyPalette::cloud, FarmPalette::healthy, 0.15f), 0.5f);
    l.endColor = WithAlpha(SkyPalette::cloud, 0.f);
    l.maxParticles = 44;
    return l;
}

ParticleLook EffectLooks::Exhaust() {
    ParticleLook l;
    l.rate = 9.f;
    l.lifetime = 1.2f;
    l.velocity = {0.f, 1.8f, -0.4f};
    l.spread = 0.25f;
    l.gravity = -0.3f;
    l.drag = 0.8f;
    l.startSize = 0.18f;
    l.endSize = 0.8f;
    // Smoke begins as a dark grey, 0.6 of the way to steel, and clears towards plain steel.
    const Color smoke = Blend(MachinePalette::dark, MachinePalette::steel, 0.6f);
    l.startColor = WithAlpha(smoke, 0.4f);
    l.endColor = WithAlpha(MachinePalette::steel, 0.f);
    l.maxParticles = 16;
    return l;
}

ParticleLook EffectLooks::NitroFlame() {
    ParticleLook l;
    l.rate = 60.f;
    l.lifetime = 0.22f;
    l.velocity = {0.f, 3.5f, -1.5f};
    l.spread = 0.35f;
    l.startSize = 0.5f;
    // The flame shrinks as it dies, where the smoke from the same stack swells.
    l.endSize = 0.12f;
    l.startColor = WithAlpha(ZonePalette::guide, 0.95f);
    l.endColor = WithAlpha(ZonePalette::danger, 0.f);
    l.maxParticles = 16;
    return l;
}

ParticleLook EffectLooks::Straw() {
    ParticleLook l;
    l.rate = 40.f;
    l.lifetime = 1.2f;
    l.velocity = {0.f, 1.2f, -4.f};
    l.spread = 1.2f;
    l.birthBox = {0.6f, 0.3f, 0.2f};
    l.gravity = 4.f;
    l.drag = 0.6f;
    // Small chaff that thins out as it scatters, not balls of straw.
    l.startSize = 0.14f;
    l.endSize = 0.22f;
    l.startColor = WithAlpha(FarmPalette::stubble, 0.9f);
    l.endColor = WithAlpha(FarmPalette::wheat, 0.f);
    l.maxParticles = 48;
    return l;
}

ParticleLook EffectLooks::CropStream(LevelCrop crop) {
    ParticleLook l;
    l.rate = 45.f;
    l.lifetime = 0.7f;
    // Leaving sideways at 3.4 under full gravity, a grain travels about 2.4 m across and falls
    // about 2.4 m in its 0.7 s, drawing a curve from the chute. Changing the lifetime moves where
    // the stream ends.
    l.velocity = {-3.4f, 0.f, 0.f};
    l.spread = 0.2f;
    l.birthBox = {0.3f, 0.1f, 0.4f};
    l.gravity = 9.8f;
    l.startSize = 0.3f;
    l.endSize = 0.36f;
    // Any crop other than corn or cotton takes the wheat colour.
    const Color grain = crop == LevelCrop::Corn     ? FarmPalette::cornCob
                        : crop == LevelCrop::Cotton ? FarmPalette::cotton
                                                    : FarmPalette::wheat;
    l.startColor = grain;
    l.endColor = WithAlpha(grain, 0.7f);
    l.maxParticles = 36;
    return l;
}

ParticleLook EffectLooks::Splash() {
    // A short burst: the zone plays it for a moment, so most of the crown is born at once.
    ParticleLook l;
    l.rate = 220.f;
    l.lifetime = 1.1f;
    l.velocity = {0.f, 5.5f, 0.f};
    l.spread = 2.6f;
    l.birthBox = {3.f, 0.2f, 3.f};
    l.gravity = 9.f;
    l.drag = 0.4f;
    l.startSize = 0.55f;
    l.endSize = 1.4f;
    const Color spray = Blend(FarmPalette::water, MachinePalette::white, 0.75f);
    l.startColor = WithAlpha(spray, 0.95f);
    l.endColor = WithAlpha(spray, 0.f);
    // At 220 a second this limit is reached in about 0.36 s, well inside the 1.1 s lifetime, which
    // is what makes it a burst and not a steady fountain.
    l.maxParticles = 80;
    return l;
}

ParticleLook EffectLooks::CoinSparkle() {
    // A short burst as well: the pick-up stops it a moment after the coin goes.
    ParticleLook l;
    l.rate = 90.f;
    l.lifetime = 0.7f;
    l.velocity = {0.f, 2.2f, 0.f};
    l.spread = 1.6f;
    l.birthBox = {0.8f, 0.4f, 0.8f};
    l.gravity = 1.5f;
    l.drag = 1.f;
    l.startSize = 0.3f;
    l.endSize = 0.08f;
    l.startColor = WithAlpha(ZonePalette::coin, 1.f);
    l.endColor = WithAlpha(MachinePalette::white, 0.f);
    // Reached after about 0.44 s at full rate, before the first sparks die at 0.7 s.
    l.maxParticles = 40;
    return l;
}

ParticleLook EffectLooks::Foam(float side) {
    ParticleLook l;
    l.rate = 36.f;
    l.lifetime = 1.f;
    // The jet blows away from its own side: side -1 gives x = +2.4, to the right. The value also
    // scales the speed, so pass exactly -1 or 1.
    l.velocity = {-side * 2.4f, 0.4f, 0.f};
    l.spread = 0.6f;
    l.birthBox = {0.2f, 1.6f, 4.f};
    l.gravity = 1.5f;
    l.drag = 1.f;
    l.startSize = 0.35f;
    l.endSize = 0.9f;
    l.startColor = WithAlpha(ZonePalette::foam, 0.9f);
    l.endColor = WithAlpha(ZonePalette::foam, 0.f);
    l.maxParticles = 40;
    return l;
}

} // namespace tf::content
