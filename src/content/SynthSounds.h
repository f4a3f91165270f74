#pragma once
// SynthSounds: the game's music and effects, synthesized at start-up (no sound files ship with the game).
#include "platform/audio/AudioClip.h"

#include <memory>

namespace tf::content {

struct SynthSounds {
    std::shared_ptr<AudioClip> menuMusic;     // "MenuMusic": calm loop, 100 bpm
    std::shared_ptr<AudioClip> gameplayMusic; // "GameplayMusic": brighter loop with drums, 120 bpm
    std::shared_ptr<AudioClip> click;         // "Click": button press
    std::shared_ptr<AudioClip> levelComplete; // "LevelComplete": rising fanfare
    std::shared_ptr<AudioClip> levelFail;     // "LevelFail": falling phrase
    std::shared_ptr<AudioClip> horn;          // "Horn": tractor horn
    std::shared_ptr<AudioClip> brake;         // "Brake": brake squeal
    std::shared_ptr<AudioClip> coin;          // "Coin": coin pick-up
    std::shared_ptr<AudioClip> engineHum;     // "EngineHum": loopable diesel hum; play it at a pitch that follows speed

    // Made on first use and shared afterwards (clips are immutable).
    static const SynthSounds& Get();
    static SynthSounds Build();
};

} // namespace tf::content
