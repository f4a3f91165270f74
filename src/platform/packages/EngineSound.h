#pragma once
// EngineSound: a vehicle's engine hum, looping on an audio source of its object, its pitch and loudness
// rising with the vehicle's speed and, on top, with the load the pedal puts on the engine.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Script.h"

#include <memory>

namespace tf {

class AudioSource;
class VehicleController;

class EngineSound : public Script {
public:
    std::shared_ptr<AudioClip> clip; // the hum, a seamless loop
    float idlePitch = 0.7f;          // at rest
    float topPitch = 1.6f;           // at the vehicle's top speed
    float idleVolume = 0.25f;
    float topVolume = 0.5f;
    float loadPitch = 0.25f;   // added at full load
    float loadVolume = 0.15f;  // added at full load
    float loadPerSecond = 6.f; // how fast the heard load follows the pedal

    AudioSource* source() const { return source_; }

protected:
    // Uses the object's audio source, adding one when it has none.
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioSource* source_ = nullptr;
    VehicleController* vehicle_ = nullptr;
    float load_ = 0.f;
};

} // namespace tf
