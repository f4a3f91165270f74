#include "platform/audio/AudioClip.h"

#include "platform/engine/Log.h"

namespace tf {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency,
                                             int channels) {
    if (frequency <= 0 || (channels != 1 && channels != 2)) {
        Log::Error("AudioClip " + name + ": unsupported format (" + std::to_string(frequency) + " Hz, " +
                   std::to_string(channels) + " channels)");
        return nullptr;
    }
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), frequency, channels));
}

AudioClip::AudioClip(std::string name, std::vector<float> data, int frequency, int channels)
    : name_(std::move(name)), data_(std::move(data)), frequency_(frequency), channels_(channels) {}

} // namespace tf
