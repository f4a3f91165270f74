/*
 * Holds the playback clocks of one main voice and a list of one-shots, and tells the AudioSystem
 * of starts and cuts. StartVoice gets an id, stores the voice and then announces it; after that
 * the system calls Advance and AppendVoices at the end of the frame. A voice that runs out is
 * dropped without a Stopped call, so the backend learns of its end from its absence in the
 * submitted list.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// Positions within this of the end count as the end, so sums of frame steps do not miss it.
constexpr double kEndEpsilon = 1e-6;

// Moves a position on; false when a non-looping clip has run out.
bool AdvancePosition(double& position, double length, double step, bool loop) {
    position += step;
    if (position + kEndEpsilon < length) return true;
    // A looping clip of length 0 ends here as well, which keeps fmod from a zero divisor.
    if (!loop || length <= 0.0) return false;
    // With length 2, a step from 1.9 to 2.2 goes on at 0.2.
    position = std::fmod(position, length);
    // fmod leaves a position just short of the length where it is, so that one is moved to the
    // start here.
    if (position + kEndEpsilon >= length) position = 0.0;
    return true;
}

} // namespace

void AudioSource::Play() {
    if (main_) {
        CutVoice(*main_);
        main_.reset();
    }
    if (!clip || !isActiveAndEnabled()) return;
    StartVoice({0, clip, 0.0, 1.f}, false);
}

void AudioSource::Stop() {
    if (main_) CutVoice(*main_);
    for (const Voice& v : oneShots_) CutVoice(v);
    main_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    StartVoice({0, std::move(oneShot), 0.0, volumeScale}, true);
}

float AudioSource::time() const { return main_ ? static_cast<float>(main_->position) : 0.f; }

void AudioSource::SetTime(float seconds) {
    // NaN is turned away because clamp would let it through into the position.
    if (!main_ || std::isnan(seconds)) return;
    main_->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_->clip->length()));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSystem* AudioSource::System() const { return engine().GetModule<AudioSystem>(); }

AudioVoice AudioSource::Describe(const Voice& v, bool oneShot) const {
    // The volume is clamped before it is scaled: volume 3 with scale 0.5 sounds at 0.5, not at 1.
    // NaN in either factor gives silence.
    float vol = std::isnan(volume) ? 0.f : Mathf::Clamp01(volume);
    float scale = std::isnan(v.volumeScale) ? 0.f : std::max(0.f, v.volumeScale);
    return {v.id, GetInstanceID(), v.clip, v.position, Mathf::Clamp01(vol * scale), pitch, !oneShot && loop, oneShot};
}

void AudioSource::StartVoice(Voice v, bool oneShot) {
    AudioSystem* system = System();
    // Set before the voice is stored, since CutVoice later names the voice to the backend by this
    // id.
    if (system) v.id = system->NextVoiceId();
    if (oneShot) {
        oneShots_.push_back(v);
    } else {
        main_ = v;
    }
    if (system) system->Started(*this, Describe(v, oneShot));
}

void AudioSource::CutVoice(const Voice& v) {
    if (AudioSystem* system = System()) system->Stopped(v.id);
}

void AudioSource::Advance(double dt) {
    const double step = dt * std::max(0.f, pitch);
    if (main_ && !AdvancePosition(main_->position, main_->clip->length(), step, loop)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvancePosition(v.position, v.clip->length(), step, false); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
    if (main_) out.push_back(Describe(*main_, false));
    for (const Voice& v : oneShots_) out.push_back(Describe(v, true));
}

} // namespace tf
