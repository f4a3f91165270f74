#pragma once
// AudioSystem: the engine's audio module: master volume and pause, playback clocks, and the backend.
#include "platform/audio/AudioBackend.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class AudioSource;

// Advances every playing source by the real frame step at the end of each frame and hands the sounding
// voices to the backend. Scripts reach the master volume through AudioListener.
class AudioSystem : public EngineModule {
public:
    // Without a backend it records into a NullAudioBackend.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& backend() { return *backend_; }

    // Master volume 0..1 (default 1); other values are clamped, a non-number is refused with an error line.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // While paused no source moves on (default false).
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    void FrameEnd() override;

private:
    friend class AudioSource;
    std::uint64_t NextVoiceId() { return ++lastVoiceId_; }
    void Started(AudioSource& source, const AudioVoice& voice);
    void Stopped(std::uint64_t voiceId);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<AudioVoice> voices_;
    std::uint64_t lastVoiceId_ = 0;
    float volume_ = 1.f;
    bool paused_ = false;
};

} // namespace tf
