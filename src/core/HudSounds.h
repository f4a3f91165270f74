#pragma once
// The HUD's interface sounds, played on the sound player's effects channel.
#include "core/SoundManager.h"

#include <memory>

namespace tf {

// Plays one of the sound player's clips (click, level complete, level fail); silent without a sound player.
inline void PlayEffect(std::shared_ptr<AudioClip> SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSounds(sound->*clip);
}

} // namespace tf
