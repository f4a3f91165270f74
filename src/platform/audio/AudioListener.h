#pragma once
// AudioListener: the static face of the master volume and pause of the current engine's audio.
namespace tf {

// Reads and writes the current engine's AudioSystem; with none, reads give volume 1 and not paused,
// and writes are ignored.
class AudioListener {
public:
    static float volume();
    // 0..1, clamped.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace tf
