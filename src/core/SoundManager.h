#pragma once
// SoundManager: the game's one sound player, with a music channel and an effects channel.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <memory>

namespace tf {

class AudioSource;

// Survives scene loads and is reached through Instance(). The music channel is the audio source on its own
// object; the effects channel is the audio source on `resource` (child 0 of its object).
// Playing replaces a channel's clip and restarts it: a new effect cuts the one still sounding.
class SoundManager : public Script {
public:
    // The live sound player; nullptr before the first one is created.
    static SoundManager* Instance();
    // Forgets the published instance (a fresh process).
    static void ResetInstance();

    Ref<SceneObject> resource;  // holder of the effects channel's audio source
    bool isDeletePrefs = false; // wipe every saved key when this one becomes Instance

    std::shared_ptr<AudioClip> menuSound;      // music of the main menu
    std::shared_ptr<AudioClip> BgSound;        // music of the gameplay scene
    std::shared_ptr<AudioClip> click;          // effect: every button
    std::shared_ptr<AudioClip> LevelComplete;  // effect: level complete panel
    std::shared_ptr<AudioClip> levelFail;      // effect: level failed panel
    std::shared_ptr<AudioClip> stageChime;     // effect: a job stage done, the guide shows the next one
    std::shared_ptr<AudioClip> TrainHorn;      // effect: PlayTrainhornOnGamePlay
    std::shared_ptr<AudioClip> TrainSelection; // effect: PlayTrainhornOnSelection
    std::shared_ptr<AudioClip> trainBreake;    // effect: the train's brake control
    // Held for the scene; nothing here plays them.
    std::shared_ptr<AudioClip> TrainFast;
    std::shared_ptr<AudioClip> TrainSlow;
    std::shared_ptr<AudioClip> idleSound;
    std::shared_ptr<AudioClip> trainCrush;
    std::shared_ptr<AudioClip> TrainStationSound;
    std::shared_ptr<AudioClip> one;
    std::shared_ptr<AudioClip> two;
    std::shared_ptr<AudioClip> three;
    std::shared_ptr<AudioClip> go;

    // Puts the clip on the music channel and starts it from the beginning; no clip silences the music.
    void PlayAudio(std::shared_ptr<AudioClip> clip);
    // Volume of the music channel, 0..1.
    void SetVolume(float volume);
    // Puts the clip on the effects channel and starts it from the beginning.
    void PlayOneShotSounds(std::shared_ptr<AudioClip> clip);
    void PlayTrainhornOnSelection();
    void PlayTrainhornOnGamePlay();

protected:
    void Awake() override;

private:
    AudioSource* MusicChannel() const;
    AudioSource* EffectsChannel() const;
};

} // namespace tf
