#pragma once
// KeyCode: the keyboard keys and pointer buttons the game can ask about.
namespace tf {

enum class KeyCode : int {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Pointer buttons 0 (left), 1 (right), 2 (middle), also reachable as keys.
    Mouse0, Mouse1, Mouse2,
};

// Number of key codes, for tables indexed by KeyCode.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

} // namespace tf
