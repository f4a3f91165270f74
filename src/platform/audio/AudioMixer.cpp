/*
 * Keeps a table of voices by id, each with its own fractional read position, and adds them up into
 * a stereo buffer. Play enters a voice at once, Submit brings the table in line with the game's
 * list, and Mix moves the positions on. Each holds mutex_ while it touches the table. Lazy clips
 * are queued to maker_, so Mix does not make samples while the others wait for the lock.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tf {

void AudioMixer::Play(const AudioVoice& voice) {
    if (!voice.clip) return;
    maker_.Make(voice.clip);
    std::lock_guard lock(mutex_);
    voices_[voice.id] = {voice, voice.position * voice.clip->frequency()};
}

void AudioMixer::Stop(std::uint64_t voiceId) {
    std::lock_guard lock(mutex_);
    voices_.erase(voiceId);
}

void AudioMixer::Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(masterVolume, 0.f, 1.f);
    paused_ = paused;
    std::unordered_set<std::uint64_t> listed;
    for (const AudioVoice& v : voices) {
        if (!v.clip) continue;
        listed.insert(v.id);
        auto it = voices_.find(v.id);
        if (it == voices_.end()) {
            maker_.Make(v.clip);
            voices_[v.id] = {v, v.position * v.clip->frequency()};
            continue;
        }
        Voice& mine = it->second;
        const double at = mine.frame / mine.voice.clip->frequency();
        const double length = mine.voice.clip->length();
        double drift = std::fabs(at - v.position);
        // In a 10 s loop with the mixer at 9.9 and the game at 0.1, the plain gap is 9.8 but the
        // gap across the loop point is 0.2, so no jump follows.
        if (v.loop && length > 0.0) drift = std::min(drift, length - drift); // across the loop point
        if (drift > kDriftSeconds) mine.frame = v.position * v.clip->frequency();
        mine.voice.volume = v.volume;
        mine.voice.pitch = v.pitch;
        mine.voice.loop = v.loop;
    }
    std::erase_if(voices_, [&](const auto& entry) { return !listed.count(entry.first); });
}

void AudioMixer::Mix(float* out, int frames) {
    // Cleared before the pause check, so a paused mixer gives silence and not whatever the buffer
    // held.
    std::fill(out, out + static_cast<size_t>(frames) * 2u, 0.f);
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const AudioClip& clip = *v.voice.clip;
        // A waiting voice's frame stands still here; Submit's drift check carries it forward as
        // the game's clock runs ahead.
        if (!clip.ready()) {
            ++it;
            continue;
        }
        const auto& data = clip.data();
        const int channels = clip.channels();
        const double count = clip.samples();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz mixer at pitch 1 moves 0.5
        // each time.
        const double step = static_cast<double>(clip.frequency()) / sampleRate_ * std::max(v.voice.pitch, 0.f);
        const float gain = std::clamp(v.voice.volume, 0.f, 1.f) * master_;
        // An empty clip ends at once, even when looping; otherwise fmod would divide by zero and
        // data would be read out of range.
        bool ended = count <= 0;
        for (int i = 0; i < frames && !ended; ++i) {
            if (v.frame >= count) {
                if (!v.voice.loop) {
                    ended = true;
                    break;
                }
                // The overshoot is kept, so the loop stays in time: 100.5 of 100 frames goes on at
                // 0.5.
                v.frame = std::fmod(v.frame, count);
            }
            const auto a = static_cast<size_t>(v.frame);
            // The last frame blends into the first when looping, and into itself otherwise, so b
            // stays inside the clip.
            const size_t b = a + 1 < static_cast<size_t>(count) ? a + 1 : (v.voice.loop ? 0 : a);
            const float t = static_cast<float>(v.frame - static_cast<double>(a));
            for (int c = 0; c < 2; ++c) {
                // A mono clip gives its one channel to both sides.
                const size_t ch = static_cast<size_t>(std::min(c, channels - 1));
                const float s0 = data[a * static_cast<size_t>(channels) + ch];
                const float s1 = data[b * static_cast<size_t>(channels) + ch];
                out[static_cast<size_t>(i) * 2u + static_cast<size_t>(c)] += (s0 + (s1 - s0) * t) * gain;
            }
            v.frame += step;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

} // namespace tf
