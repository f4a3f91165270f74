#pragma once
// AudioClip: a sound held in memory as float PCM, shared by the sources that play it.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tf {

// Immutable PCM sound: interleaved float samples (-1..1), mono or stereo, at a sample rate. A lazy clip knows
// its length up front and makes its samples the first time they are asked for, so a sound nobody hears costs
// nothing; making them is thread-safe.
class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;

    // samples are interleaved by channel; a trailing partial frame is dropped. A rate <= 0 or a channel
    // count other than 1 or 2 is refused with an error line and gives nullptr.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int frequency, int channels);
    // A clip of `frames` frames whose samples make() returns on first use (padded or cut to that length).
    // Refuses the same formats as Create, and a negative length or an empty maker.
    static std::shared_ptr<AudioClip> CreateLazy(std::string name, int frames, int frequency, int channels, Maker make);

    const std::string& name() const { return name_; }
    // Interleaved samples, channels() per frame; makes them first when the clip is lazy and not yet made.
    const std::vector<float>& data() const;
    // True once the samples exist (always for a clip made by Create).
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Sample rate in Hz.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames (samples per channel).
    int samples() const { return frames_; }
    // Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

private:
    AudioClip(std::string name, std::vector<float> data, int frames, int frequency, int channels, Maker make);

    std::string name_;
    mutable std::vector<float> data_;
    mutable Maker make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_;
    int frames_;
    int frequency_;
    int channels_;
};

} // namespace tf
