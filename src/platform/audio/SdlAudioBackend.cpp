/*
 * Connects SDL's audio callback to the AudioMixer. The constructor only starts the opener thread,
 * and calls that come in meanwhile go to mixer_, which needs no device. The opener hands its error
 * text over through openDone_, and Submit, or else the destructor, logs it.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/engine/Log.h"

#include <SDL.h>

namespace tf {
namespace {
void Pull(void* mixer, Uint8* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so 8192 bytes ask for 1024 frames.
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2));
}
} // namespace

SdlAudioBackend::SdlAudioBackend() : mixer_(kSampleRate) {
    opener_ = std::thread([this] { Open(); });
}

void SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = std::string("No sound: ") + SDL_GetError();
        openDone_.store(true, std::memory_order_release);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // With no allowed changes SDL converts for the device itself, so Mix can rely on the wanted
    // format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        openError_ = std::string("No sound device: ") + SDL_GetError();
        // device_ stays 0 here, so the destructor does not quit the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        SDL_PauseAudioDevice(device_, 0);
    }
    openDone_.store(true, std::memory_order_release);
}

SdlAudioBackend::~SdlAudioBackend() {
    // After the join, openError_ and device_ can be read without checking openDone_.
    if (opener_.joinable()) opener_.join();
    if (!errorLogged_ && !openError_.empty()) Log::Error(openError_);
    if (!device_) return;
    // Closing ends the callbacks, which must happen before mixer_ is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(const AudioVoice& voice) { mixer_.Play(voice); }
void SdlAudioBackend::Stop(std::uint64_t voiceId) { mixer_.Stop(voiceId); }
void SdlAudioBackend::Submit(std::span<const AudioVoice> voices, float masterVolume, bool paused) {
    // The log belongs to the game thread, so the opener's error is written from here.
    if (!errorLogged_ && openDone_.load(std::memory_order_acquire)) {
        errorLogged_ = true;
        if (!openError_.empty()) Log::Error(openError_);
    }
    mixer_.Submit(voices, masterVolume, paused);
}

} // namespace tf
