/*
 * Simulates an emitter's particles on the CPU. Simulate ages, moves and removes the live ones,
 * then turns the emission rate into births, carrying fractions over in owed_; Emit gives a newborn
 * its random place, speed and life. The quality level scales both the rate and the limit on live
 * particles. Enabling a system seeds it and lists it for All; disabling clears its particles and
 * takes it off.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/EnabledList.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tf {
namespace {

// Each system draws its own sequence, so two emitters side by side do not move in step.
std::uint32_t NextSeed() {
    static std::uint32_t count = 0;
    // The | 1u keeps the seed from being 0, which OnEnable reads as not yet seeded.
    return (0x9e3779b9u * ++count + 0x7f4a7c15u) | 1u;
}

} // namespace

ParticleSystem::~ParticleSystem() { EnabledList<ParticleSystem>::Remove(this); }

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() { playing_ = false; }

float ParticleSystem::QualityScale(int level) {
    static constexpr std::array<float, QualitySettings::kLevelCount> kScale{0.f, 0.f, 0.4f, 0.5f, 0.75f, 1.f, 1.f};
    return kScale[static_cast<size_t>(std::clamp(level, 0, QualitySettings::kLevelCount - 1))];
}

int ParticleSystem::capacity() const {
    const float scale = QualityScale(QualitySettings::GetQualityLevel());
    // Rounds up, so a small limit does not vanish at a reduced scale: 32 at level 2 gives 12.8, so
    // 13.
    return static_cast<int>(std::ceil(static_cast<float>(std::max(look.maxParticles, 0)) * scale));
}

float ParticleSystem::Random01() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit() {
    auto centred = [this] { return Random01() * 2.f - 1.f; };
    const Vector3 local{look.birthBox.x * 0.5f * centred(), look.birthBox.y * 0.5f * centred(),
                        look.birthBox.z * 0.5f * centred()};
    const Vector3 jitter = Vector3{centred(), centred(), centred()} * look.spread;
    Particle p;
    p.position = transform().TransformPoint(local);
    p.velocity = transform().TransformDirection(look.velocity) + jitter;
    // Lives of a little more and less than the look's, so a steady stream does not pulse.
    p.lifetime = std::max(0.05f, look.lifetime * (0.8f + 0.4f * Random01()));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    const int cap = capacity();
    if (cap == 0) {
        particles_.clear();
        owed_ = 0.f;
        return;
    }
    // Held at 0 because a long step would otherwise reverse the motion: drag 2 over 0.6 s gives
    // -0.2.
    const float keep = std::max(0.f, 1.f - look.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= look.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const float scale = QualityScale(QualitySettings::GetQualityLevel());
    // Stopping ends the births but not the live particles, which were moved above and play out
    // their lives.
    const float rate = playing_ ? look.rate * Mathf::Clamp01(emission) * scale : 0.f;
    if (rate <= 0.f) {
        owed_ = 0.f;
        return;
    }
    // At 30 a second and dt 0.05 this adds 1.5: one birth now, 0.5 carried over, two births next
    // time.
    owed_ += rate * dt;
    while (owed_ >= 1.f) {
        owed_ -= 1.f;
        if (static_cast<int>(particles_.size()) >= cap) {
            // Full: the rest of this frame's share is dropped rather than saved up for a burst later.
            owed_ = 0.f;
            break;
        }
        Emit();
    }
}

std::vector<ParticleSystem*> ParticleSystem::All(const Engine& engine) {
    return EnabledList<ParticleSystem>::Of(engine);
}

void ParticleSystem::OnEnable() {
    if (seed_ == 0) seed_ = NextSeed();
    EnabledList<ParticleSystem>::Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles_.clear();
    owed_ = 0.f;
    EnabledList<ParticleSystem>::Remove(this);
}

} // namespace tf
