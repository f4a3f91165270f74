#pragma once
// NullAudioBackend: plays nothing and records every start, for tests and headless runs.
#include "platform/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace tf {

// What one start of a voice looked like.
struct AudioPlayRecord {
    std::string clip;      // clip name
    InstanceId source = 0; // the AudioSource
    float volume = 1.f;    // effective volume at the start, before the master volume
    bool oneShot = false;
};

class NullAudioBackend : public AudioBackend {
public:
    void Play(const AudioVoice& voice) override;
    void Stop(std::uint64_t voiceId) override;
    void Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) override;

    // Every start since the last Clear(), in order.
    const std::vector<AudioPlayRecord>& played() const { return played_; }
    // Number of voices cut before their end since the last Clear().
    int stops() const { return stops_; }
    // The voices of the last frame.
    const std::vector<AudioVoice>& voices() const { return voices_; }
    float masterVolume() const { return masterVolume_; }
    void Clear();

private:
    std::vector<AudioPlayRecord> played_;
    std::vector<AudioVoice> voices_;
    int stops_ = 0;
    float masterVolume_ = 1.f;
};

} // namespace tf
