#pragma once
// SynthSounds: the game's music and effects, synthesized (no sound files ship with the game). Each clip is made
// the first time it is played, so a run without a sound device makes none.
#include "platform/audio/AudioClip.h"

#include <memory>

namespace tf::content {

struct SynthSounds {
    std::shared_ptr<AudioClip> menuMusic;     // "MenuMusic": calm loop, 100 bpm
    std::shared_ptr<AudioClip> gameplayMusic; // "GameplayMusic": brighter loop with drums, 120 bpm
    std::shared_ptr<AudioClip> click;         // "Click": button press
    std::shared_ptr<AudioClip> levelComplete; // "LevelComplete": rising fanfare
    std::shared_ptr<AudioClip> levelFail;     // "LevelFail": falling phrase
    std::shared_ptr<AudioClip> stageChime;    // "StageChime": a job stage done, the guide moves on
    std::shared_ptr<AudioClip> horn;          // "Horn": tractor horn
    std::shared_ptr<AudioClip> brake;         // "Brake": brake squeal
    std::shared_ptr<AudioClip> coin;          // "Coin": coin pick-up
    std::shared_ptr<AudioClip> splash;        // "Splash": a vehicle going into the water
    std::shared_ptr<AudioClip> engineHum;     // "EngineHum": loopable diesel hum; play it at a pitch that follows speed
    std::shared_ptr<AudioClip> farmAmbience;  // "FarmAmbience": loopable wind and birds

    // Described on first use and shared afterwards (clips are immutable).
    static const SynthSounds& Get();
    static SynthSounds Build();
};

} // namespace tf::content
