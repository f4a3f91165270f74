/*
 * Turns key codes into text and back through a table indexed by the numeric value of the code, so
 * its order has to follow the KeyCode enum entry for entry. Player labels sit in a separate short
 * table and fall back to the saved name.
 */
#include "platform/input/KeyNames.h"

#include <array>

namespace tf {
namespace {

// In KeyCode order.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",        "A",
    "B",           "C",
    "D",           "E",
    "F",           "G",
    "H",           "I",
    "J",           "K",
    "L",           "M",
    "N",           "O",
    "P",           "Q",
    "R",           "S",
    "T",           "U",
    "V",           "W",
    "X",           "Y",
    "Z",           "Alpha0",
    "Alpha1",      "Alpha2",
    "Alpha3",      "Alpha4",
    "Alpha5",      "Alpha6",
    "Alpha7",      "Alpha8",
    "Alpha9",      "Space",
    "Return",      "Escape",
    "Tab",         "Backspace",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
    "UpArrow",     "DownArrow",
    "LeftArrow",   "RightArrow",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
    "Mouse0",      "Mouse1",
    "Mouse2",
};

// Keys whose player label is not their saved name.
struct Label {
    KeyCode key;
    std::string_view text;
};
// The size must match the entries: an unfilled slot would hold KeyCode::None with empty text, and
// KeyLabel would return that for None.
constexpr std::array<Label, 24> kLabels = {{
    {KeyCode::Alpha0, "0"},           {KeyCode::Alpha1, "1"},
    {KeyCode::Alpha2, "2"},           {KeyCode::Alpha3, "3"},
    {KeyCode::Alpha4, "4"},           {KeyCode::Alpha5, "5"},
    {KeyCode::Alpha6, "6"},           {KeyCode::Alpha7, "7"},
    {KeyCode::Alpha8, "8"},           {KeyCode::Alpha9, "9"},
    {KeyCode::Return, "Enter"},       {KeyCode::LeftShift, "Left Shift"},
    {KeyCode::RightShift, "Right Shift"}, {KeyCode::LeftControl, "Left Ctrl"},
    {KeyCode::RightControl, "Right Ctrl"}, {KeyCode::LeftAlt, "Left Alt"},
    {KeyCode::RightAlt, "Right Alt"}, {KeyCode::UpArrow, "Up Arrow"},
    {KeyCode::DownArrow, "Down Arrow"}, {KeyCode::LeftArrow, "Left Arrow"},
    {KeyCode::RightArrow, "Right Arrow"}, {KeyCode::Mouse0, "Left Mouse"},
    {KeyCode::Mouse1, "Right Mouse"}, {KeyCode::Mouse2, "Middle Mouse"},
}};

} // namespace

// Alpha1 is found in kLabels and gives "1"; W has no entry there, so its saved name "W" is shown.
std::string_view KeyLabel(KeyCode key) {
    for (const Label& l : kLabels)
        if (l.key == key) return l.text;
    return KeyName(key);
}

// The enum can hold any int through a cast, so both ends are checked before indexing.
std::string_view KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[static_cast<size_t>(i)] : kNames[0];
}

// "None" is a known name and yields KeyCode::None, which differs from nullopt. Labels are not
// accepted: "UpArrow" is found, "Up Arrow" is not.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

} // namespace tf
