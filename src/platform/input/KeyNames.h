#pragma once
// KeyNames: the stable text name of every key code for saved bindings, and the words shown to the player.
#include "platform/input/KeyCode.h"

#include <optional>
#include <string_view>

namespace tf {

// The name of a key ("W", "UpArrow", "LeftShift", "F12" ...); "None" for KeyCode::None and unknown values.
std::string_view KeyName(KeyCode key);
// The key of a name, as KeyName writes it (case-sensitive); nullopt for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
// The key as a player reads it on screen ("W", "Up Arrow", "Left Shift", "Enter", "1", "Left Mouse").
std::string_view KeyLabel(KeyCode key);

} // namespace tf
