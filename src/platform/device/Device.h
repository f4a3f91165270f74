#pragma once
// Device: the handset's own services beyond screen, sound and input (vibration).
#include <functional>

namespace tf {

class Engine;

class Device {
public:
    // The saved setting that allows vibration (integer, 1 on, 0 off; absent means on).
    static constexpr const char* kVibrationKey = "Vibration";

    // Vibrates once: a short rumble of the game pad in use, when there is one and the saved setting allows it.
    // Every request is logged and counted on the current engine.
    static void Vibrate();
    // Vibrations asked of the current engine so far, and the rumbles actually started.
    static int vibrationCount();
    static int rumbleCount();
    // The motor of an engine: starts a short rumble and says whether a pad took it (the window's input
    // installs one; a headless engine has none).
    static void SetMotor(Engine& engine, std::function<bool()> motor);
};

} // namespace tf
