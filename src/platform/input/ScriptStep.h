#pragma once
// ScriptStep: one scripted event of an input script, at a frame of the script's time.
#include <string>

namespace tf {

struct ScriptStep {
    int frame = 0;
    enum class Kind {
        Move,
        Down,
        Up,
        KeyDown,
        KeyUp,
        Resize,
        Click,
        Wait,
        PadDown,
        PadUp,
        PadAxis,
        TouchDown,
        TouchMove,
        TouchUp,
        Tilt
    } kind = Kind::Move;
    int x = 0, y = 0; // pointer position, or the new window size
    std::string key;  // the key's, pad button's or axis's name, or the clicked, awaited or touched object's
    int finger = 0;
    float value[3] = {}; // an axis value, or the accelerometer's x, y, z
};

} // namespace tf
