#pragma once
// Silent test clips of a given length.
#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace tf::test {

// A mono clip of `seconds` at 100 Hz, so lengths are exact in frames of 0.01 s.
inline std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 100.f + 0.5f), 0.f), 100, 1);
}

} // namespace tf::test
