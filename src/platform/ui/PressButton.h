#pragma once
// Pressing a button by its object's name, as a player would: tests, the autopilot and scripted runs use it.
#include <string_view>

namespace tf {
class Engine;
} // namespace tf

namespace tf::ui {

// Presses the first active button whose object has this name; false (and a log line) when there is none
// or it does not take the press.
bool PressButton(Engine& engine, std::string_view objectName);

} // namespace tf::ui
