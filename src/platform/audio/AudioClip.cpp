/*
 * Builds clips either from samples given up front or from a maker that runs on the first call to
 * data(). Both factories check the format first, so a clip that exists has a positive rate and one
 * or two channels. Once ready_ is true data_ is not written again, and readers skip the once-only
 * step.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/Log.h"

namespace tf {
namespace {

bool Supported(const std::string& name, int frequency, int channels) {
    if (frequency > 0 && (channels == 1 || channels == 2)) return true;
    Log::Error("AudioClip " + name + ": unsupported format (" + std::to_string(frequency) + " Hz, " +
               std::to_string(channels) + " channels)");
    return false;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency,
                                             int channels) {
    if (!Supported(name, frequency, channels)) return nullptr;
    const int frames = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    // Drops a partial last frame: 7 stereo samples give 3 frames, so 6 samples are kept.
    samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), frames, frequency, channels, {}));
}

std::shared_ptr<AudioClip> AudioClip::CreateLazy(std::string name, int frames, int frequency, int channels,
                                                 Maker make) {
    if (!Supported(name, frequency, channels)) return nullptr;
    if (frames < 0 || !make) {
        Log::Error("AudioClip " + name + ": a lazy clip needs a length and a maker");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, frames, frequency, channels, std::move(make)));
}

// Members initialise in their declaration order, so make_ must stay declared before ready_, which
// reads it.
AudioClip::AudioClip(std::string name, std::vector<float> data, int frames, int frequency, int channels, Maker make)
    : name_(std::move(name)), data_(std::move(data)), make_(std::move(make)), ready_(!make_), frames_(frames),
      frequency_(frequency), channels_(channels) {}

const std::vector<float>& AudioClip::data() const {
    if (!ready()) {
        std::call_once(made_, [this] {
            data_ = make_();
            // Fitted to frames_, so a reader can index by samples() whatever length the maker
            // returned.
            data_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.f);
            make_ = nullptr;
            // Stored last, with release, so a thread that sees ready() true also sees the filled
            // data_.
            ready_.store(true, std::memory_order_release);
        });
    }
    return data_;
}

} // namespace tf
