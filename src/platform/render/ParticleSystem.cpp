#include "platform/render/ParticleSystem.h"

namespace tf {

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

} // namespace tf
