#pragma once
// AudioBackend: where the audio system sends what is sounding (a device mixer, or a recorder for tests).
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <span>

namespace tf {

// One clip sounding on a source: the source's main clip or one of its one-shots.
struct AudioVoice {
    std::uint64_t id = 0;                  // unique per start; a restart is a new voice
    InstanceId source = 0;                 // the AudioSource playing it
    std::shared_ptr<const AudioClip> clip; // never null
    double position = 0.0;                 // seconds into the clip
    float volume = 1.f;                    // source volume times one-shot scale, 0..1, before the master volume
    float pitch = 1.f;                     // playback rate
    bool loop = false;
    bool oneShot = false;
};

// Receives voice starts and cuts as they happen and, once per frame, the full list of sounding voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A voice starts at voice.position.
    virtual void Play(const AudioVoice& voice) = 0;
    // A voice was cut before its end (stop, restart, disable, destroy).
    virtual void Stop(std::uint64_t voiceId) = 0;
    // End of frame: every voice still sounding, with its current position and volume.
    virtual void Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) = 0;
};

} // namespace tf
