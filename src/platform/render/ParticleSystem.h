#pragma once
// ParticleSystem: an effect of the scene (spray, dust, a coin's sparkle) that plays when asked.
#include "platform/engine/Component.h"

namespace tf {

// Plays from Play until Stop; hiding its object (or switching it off) stops it, as a hidden effect emits nothing.
class ParticleSystem : public Behaviour {
public:
    // Starts playing each time it is shown (enabled on an active object).
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};

} // namespace tf
