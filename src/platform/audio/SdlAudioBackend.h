#pragma once
// SdlAudioBackend: plays the voices on the sound device through SDL, mixed by an AudioMixer. The device opens
// on a worker thread (finding the devices can take a tenth of a second), so the first frames do not wait for
// it; voices played before it is open are mixed from where they have got to. Without a device (none present,
// or it cannot open) it stays silent and logs one line.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace tf {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;

    SdlAudioBackend();
    ~SdlAudioBackend() override;

    void Play(const AudioVoice& voice) override;
    void Stop(std::uint64_t voiceId) override;
    void Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) override;

private:
    void Open();

    AudioMixer mixer_;
    std::uint32_t device_ = 0;
    std::string openError_;             // written by the opener before it sets openDone_
    std::atomic<bool> openDone_{false}; // the opener has finished, with or without a device
    bool errorLogged_ = false;
    std::thread opener_;
};

} // namespace tf
