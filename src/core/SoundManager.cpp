/*
 * Plays a sound by swapping a channel's clip and starting it, with the channel looked up anew on
 * each call. When the audio source or the object holding it is absent, the request is dropped
 * without an error.
 */
#include "core/SoundManager.h"

#include "core/PrefsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace tf {
namespace {

Ref<SoundManager> g_instance;

void PlayOn(AudioSource* channel, std::shared_ptr<AudioClip> clip) {
    if (!channel) return;
    channel->clip = std::move(clip);
    channel->Play();
}

} // namespace

SoundManager* SoundManager::Instance() { return g_instance.get(); }

void SoundManager::ResetInstance() { g_instance.reset(); }

void SoundManager::Awake() {
    SoundManager* current = g_instance.get();
    // A second copy can wake while one is already published, for instance when its scene loads
    // again. It destroys its own object and returns before the wipe below, so a duplicate with
    // isDeletePrefs set erases nothing.
    if (current && current != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_instance = this;
    engine().DontDestroyOnLoad(gameObject());
    if (isDeletePrefs) PrefsManager::DeleteAll();
}

void SoundManager::PlayAudio(std::shared_ptr<AudioClip> clip) { PlayOn(MusicChannel(), std::move(clip)); }

void SoundManager::SetVolume(float volume) {
    if (AudioSource* music = MusicChannel()) music->volume = volume;
}

void SoundManager::PlayOneShotSounds(std::shared_ptr<AudioClip> clip) { PlayOn(EffectsChannel(), std::move(clip)); }

void SoundManager::PlayTrainhornOnSelection() { PlayOneShotSounds(TrainSelection); }

void SoundManager::PlayTrainhornOnGamePlay() { PlayOneShotSounds(TrainHorn); }

AudioSource* SoundManager::MusicChannel() const { return GetComponent<AudioSource>(); }

AudioSource* SoundManager::EffectsChannel() const {
    SceneObject* holder = resource.get();
    return holder ? holder->GetComponent<AudioSource>() : nullptr;
}

} // namespace tf
