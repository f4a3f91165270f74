#pragma once
// Device: the handset's own services beyond screen, sound and input (vibration).
namespace tf {

class Device {
public:
    // Vibrates the device once. A desktop has no motor: the request is logged and counted on the current engine.
    static void Vibrate();
    // Vibrations asked of the current engine so far.
    static int vibrationCount();
};

} // namespace tf
