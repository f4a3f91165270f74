/*
 * Mutes the audio sources beneath its object on enable, rebuilding the list so none appears twice.
 */
#include "core/OffAllSounds.h"

#include "platform/audio/AudioSource.h"

namespace tf {

void OffAllSounds::OnEnable() {
    AllAudioSource.clear();
    for (AudioSource* source : gameObject()->GetComponentsInChildren<AudioSource>()) {
        AllAudioSource.emplace_back(source);
        source->volume = 0.f;
    }
}

} // namespace tf
