#pragma once
// SdlAudioBackend: plays the voices on the sound device through SDL, mixed by an AudioMixer. Without a
// device (none present, or it cannot open) it stays silent and logs one line.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

#include <cstdint>

namespace tf {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;

    SdlAudioBackend();
    ~SdlAudioBackend() override;

    bool deviceOpen() const { return device_ != 0; }

    void Play(const AudioVoice& voice) override;
    void Stop(std::uint64_t voiceId) override;
    void Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) override;

private:
    AudioMixer mixer_;
    std::uint32_t device_ = 0;
};

} // namespace tf
