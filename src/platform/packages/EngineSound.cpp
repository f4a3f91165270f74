#include "platform/packages/EngineSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/packages/VehicleController.h"

#include <cmath>

namespace tf {

void EngineSound::Awake() {
    source_ = GetComponent<AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<AudioSource>();
    vehicle_ = GetComponent<VehicleController>();
}

void EngineSound::OnDisable() {
    if (source_) source_->Stop();
}

void EngineSound::Update() {
    if (!source_) return;
    // Started here rather than on enable, so the source has surely woken up first.
    if (clip && !source_->isPlaying()) {
        source_->clip = clip;
        source_->loop = true;
        source_->Play();
    }
    const float top = vehicle_ ? vehicle_->tuning.topSpeedKmh : 0.f;
    const float share = vehicle_ && top > 0.f ? Mathf::Clamp01(std::fabs(vehicle_->speedKmh()) / top) : 0.f;
    // The load eases in and out so a tapped pedal does not make the engine yelp.
    load_ = Mathf::MoveTowards(load_, vehicle_ ? vehicle_->load() : 0.f, loadPerSecond * Time::deltaTime());
    source_->pitch = Mathf::Lerp(idlePitch, topPitch, share) + loadPitch * load_;
    source_->volume = Mathf::Clamp01(Mathf::Lerp(idleVolume, topVolume, share) + loadVolume * load_);
}

} // namespace tf
