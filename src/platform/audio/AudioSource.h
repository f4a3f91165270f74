#pragma once
// AudioSource: plays clips from a scene object, one main clip plus any number of one-shots.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tf {

class AudioSystem;

// A sound emitter. Playback runs on real (unscaled) time, advanced by the engine's AudioSystem; without one,
// a started clip never moves on. A disabled source, or one on an inactive object, is silent and ignores Play.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip; // the main clip, played by Play
    float volume = 1.f;              // 0..1; values outside are clamped when sounding
    float pitch = 1.f;               // playback rate; <= 0 holds playback still
    bool loop = false;               // the main clip starts over at its end
    bool playOnAwake = false;        // Play whenever the source becomes enabled

    // Starts the main clip from the beginning, cutting the main clip that is sounding. With no clip it only cuts.
    void Play();
    // Cuts the main clip and every one-shot.
    void Stop();
    // Plays a clip once beside the main clip, at volume * volumeScale; the main clip is not touched.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.f);
    // True while the main clip or a one-shot is sounding; false once a non-looping clip has run its length.
    bool isPlaying() const { return main_.has_value() || !oneShots_.empty(); }
    // Seconds into the main clip; 0 when it is not playing.
    float time() const;
    // Moves the playing main clip to seconds (clamped to its length); ignored when it is not playing.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::uint64_t id;
        std::shared_ptr<AudioClip> clip;
        double position;
        float volumeScale;
    };

    AudioSystem* System() const;
    AudioVoice Describe(const Voice& v, bool oneShot) const;
    void StartVoice(Voice v, bool oneShot);
    void CutVoice(const Voice& v);
    // Moves every voice on by dt real seconds; drops those that ran out.
    void Advance(double dt);
    void AppendVoices(std::vector<AudioVoice>& out) const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

} // namespace tf
