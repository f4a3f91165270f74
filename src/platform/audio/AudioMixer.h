#pragma once
// AudioMixer: mixes the sounding voices into a stereo float stream (the device backend's callback pulls it).
// Thread-safe: the game thread starts, cuts and updates voices while the device thread mixes. A lazy clip is
// made on the mixer's worker and its voice stays silent until then, keeping its place in time.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipMaker.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>

namespace tf {

class AudioMixer {
public:
    explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

    void Play(const AudioVoice& voice);
    void Stop(std::uint64_t voiceId);
    // The game's view of what sounds: voices it no longer lists are cut, volume and pitch follow it, and a
    // voice whose position drifted (a seek) jumps to the game's position.
    void Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused);
    // Writes frames stereo frames (left, right interleaved), clamped to -1..1.
    void Mix(float* out, int frames);
    size_t voiceCount() const;
    // Waits until every lazy clip started so far is made.
    void FinishClips() { maker_.Flush(); }

    // Larger gaps between the game's position and the mixer's count as a seek.
    static constexpr double kDriftSeconds = 0.25;

private:
    struct Voice {
        AudioVoice voice;
        double frame = 0.0; // read position in clip frames
    };
    int sampleRate_;
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Voice> voices_;
    float master_ = 1.f;
    bool paused_ = false;
    ClipMaker maker_;
};

} // namespace tf
