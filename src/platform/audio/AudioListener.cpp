/*
 * Looks up the current engine's audio module on each call and forwards to it; no module is cached
 * here, so a change of current engine takes effect with the next call.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace tf {
namespace {

AudioSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<AudioSystem>() : nullptr;
}

} // namespace

float AudioListener::volume() {
    AudioSystem* system = System();
    return system ? system->volume() : 1.f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = System()) system->SetVolume(volume);
}

bool AudioListener::pause() {
    AudioSystem* system = System();
    return system && system->paused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = System()) system->SetPaused(paused);
}

} // namespace tf
