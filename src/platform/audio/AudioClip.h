#pragma once
// AudioClip: a sound held in memory as float PCM, shared by the sources that play it.
#include <memory>
#include <string>
#include <vector>

namespace tf {

// Immutable PCM sound: interleaved float samples (-1..1), mono or stereo, at a sample rate.
class AudioClip {
public:
    // samples are interleaved by channel; a trailing partial frame is dropped. A rate <= 0 or a channel
    // count other than 1 or 2 is refused with an error line and gives nullptr.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int frequency,
                                             int channels);

    const std::string& name() const { return name_; }
    // Interleaved samples, channels() per frame.
    const std::vector<float>& data() const { return data_; }
    // Sample rate in Hz.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames (samples per channel).
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    // Duration in seconds at pitch 1.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

private:
    AudioClip(std::string name, std::vector<float> data, int frequency, int channels);

    std::string name_;
    std::vector<float> data_;
    int frequency_;
    int channels_;
};

} // namespace tf
