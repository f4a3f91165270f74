#pragma once
// OffAllSounds: silences every audio source under its scene object whenever it is enabled.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class AudioSource;

// On each enable, collects the audio sources of its object and of its active children and sets their volume
// to 0. It never restores them; sources added later keep their volume until it is enabled again.
class OffAllSounds : public Script {
public:
    std::vector<Ref<AudioSource>> AllAudioSource; // the sources silenced at the last enable

protected:
    void OnEnable() override;
};

} // namespace tf
