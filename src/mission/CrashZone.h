#pragma once
// CrashZone: what a crash zone ("Failed") tells of the crash beyond the fail statement: the cause the fail panel
// gives under it, and an effect (a splash of water) thrown up where the player's vehicle comes in.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <string>

namespace tf {

class AudioSource;
class ParticleSystem;

class CrashZone : public Script {
public:
    static constexpr float kBurstSeconds = 0.35f; // game seconds the effect emits for

    std::string reason;         // the fail panel's line under the statement; empty: none
    Ref<ParticleSystem> effect; // moved to where the vehicle comes in and played once
    Ref<AudioSource> sound;     // played with it

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void EndBurst();
};

} // namespace tf
