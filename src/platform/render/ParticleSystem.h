#pragma once
// ParticleSystem: an effect of the scene (spray, dust, a coin's sparkle) that plays when asked.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace tf {

// How an emitter's particles are born and age. Directions and the birth box are in the emitter's own space.
struct ParticleLook {
    float rate = 0.f;       // particles a second at full emission; 0 emits nothing
    float lifetime = 1.f;   // seconds
    Vector3 velocity;       // speed at birth
    float spread = 0.f;     // random extra speed in any direction, m/s
    Vector3 birthBox;       // born anywhere in this box around the emitter
    float gravity = 0.f;    // m/s^2 pulling down (negative: rises)
    float drag = 0.f;       // share of the speed lost per second
    float startSize = 0.3f; // metres across at birth
    float endSize = 0.6f;   // ... and at the end of its life
    Color startColor = Color::white();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    int maxParticles = 32; // alive at once, at full quality
};

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
};

// Plays from Play until Stop; hiding its object (or switching it off) stops it, as a hidden effect emits nothing.
// While playing it emits look.rate x emission particles a second, fewer at lower quality and none at quality 1
// and below; Simulate (called once a frame by the particle batch) ages, moves and emits them.
class ParticleSystem : public Behaviour {
public:
    ~ParticleSystem() override;

    // Starts playing each time it is shown (enabled on an active object).
    bool playOnAwake = true;
    ParticleLook look;
    // How hard it emits now, set by whoever drives the effect (a speed, a throttle): 0 none, 1 full.
    float emission = 1.f;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    // Advances the particles by dt seconds and emits the new ones.
    void Simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Most particles alive at once at the current quality.
    int capacity() const;

    // Share of the full effect drawn at a quality level: none at 0-1, part at the middle levels, all at the top.
    static float QualityScale(int level);
    // Enabled systems on active objects of the engine, in enable order.
    static std::vector<ParticleSystem*> All(const Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Random01();
    void Emit();

    bool playing_ = false;
    float owed_ = 0.f;       // particles due but not yet born
    std::uint32_t seed_ = 0; // set when first shown
    std::vector<Particle> particles_;
};

} // namespace tf
