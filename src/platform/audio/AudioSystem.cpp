/*
 * Moves the playing sources on once per frame and hands the backend the full list of what sounds.
 * Sources enter playing_ through Started and leave it in FrameEnd, when their reference is empty
 * or nothing is left to play. Starts and cuts go to the backend at once, while master volume and
 * pause reach it with the next Submit.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

void AudioSystem::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Error("Master volume is not a number; kept at " + std::to_string(volume_));
        return;
    }
    volume_ = Mathf::Clamp01(volume);
}

void AudioSystem::FrameEnd() {
    // A paused frame still lists its voices, with a step of 0; left out, they would count as cut.
    const double dt = paused_ ? 0.0 : static_cast<double>(Time::unscaledDeltaTime());
    voices_.clear();
    std::erase_if(playing_, [&](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        source->Advance(dt);
        if (!source->isPlaying()) return true;
        source->AppendVoices(voices_);
        return false;
    });
    backend_->Submit(voices_, volume_, paused_);
}

void AudioSystem::Started(AudioSource& source, const AudioVoice& voice) {
    // One entry per source, however many voices it starts; a second entry would advance its clocks
    // twice a frame.
    if (std::none_of(playing_.begin(), playing_.end(), [&](const Ref<AudioSource>& r) { return r == &source; }))
        playing_.emplace_back(&source);
    backend_->Play(voice);
}

void AudioSystem::Stopped(std::uint64_t voiceId) { backend_->Stop(voiceId); }

} // namespace tf
