/*
 * Appends each start to a list and counts the cuts, while Submit replaces the voices and master
 * volume, which Clear leaves as they are.
 */
#include "platform/audio/NullAudioBackend.h"

namespace tf {

void NullAudioBackend::Play(const AudioVoice& voice) {
    played_.push_back({voice.clip->name(), voice.source, voice.volume, voice.oneShot});
}

void NullAudioBackend::Stop(std::uint64_t) { ++stops_; }

void NullAudioBackend::Submit(std::span<const AudioVoice> voices, float masterVolume, bool) {
    voices_.assign(voices.begin(), voices.end());
    masterVolume_ = masterVolume;
}

void NullAudioBackend::Clear() {
    played_.clear();
    stops_ = 0;
}

} // namespace tf
