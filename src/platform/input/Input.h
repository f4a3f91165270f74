#pragma once
// Input: the static face of the current engine's input state, for scripts.
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>

namespace tf {

// Reads the current engine's InputModule (see there for the rules). With no module, nothing is pressed,
// the pointer sits at the origin and every axis reads 0.
class Input {
public:
    static bool GetKey(KeyCode key);
    // True only in the frame the key went down / up.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Pointer buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left.
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // A pad's analog value for a named axis, -1..1.
    static void SetAxisOverride(const std::string& name, float value);
};

} // namespace tf
