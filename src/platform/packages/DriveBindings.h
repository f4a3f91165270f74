#pragma once
// DriveBindings: which keys and which pad control hold each drive action, saved in the settings store.
#include "platform/input/KeyCode.h"
#include "platform/packages/DriveButton.h"

#include <array>
#include <string_view>
#include <vector>

namespace tf {

class SettingsStore;
struct GamepadState;

// The pad control that holds an action: a trigger, the stick pushed to one side, the nitro button (A or X) or
// the hand brake button (B).
enum class PadControl { None, RightTrigger, LeftTrigger, StickLeft, StickRight, NitroButton, HandBrakeButton };

// Saved as "bind.key.<action>" (key names joined by commas, empty for none) and "bind.pad.<action>" (a pad
// control name), action being "accelerate", "brake", "left", "right", "nitro" or "handbrake". An absent key means the
// default; an unreadable one is logged once and removed, so the default applies.
class DriveBindings {
public:
    static constexpr int kActionCount = 6;
    // An action holds at most this many keys.
    static constexpr size_t kMaxKeys = 2;

    // Accelerate W / Up, brake S / Down, left A / Left, right D / Right, nitro Left Shift / F, hand brake
    // Space; right trigger, left trigger, stick left, stick right, A or X, B.
    static DriveBindings Defaults();
    static DriveBindings Load(SettingsStore& store);
    // The current engine's saved bindings; the defaults without an engine. Read it at once: it is parsed again
    // when the store changes.
    static const DriveBindings& Current();
    void Save(SettingsStore& store) const;
    // Forgets every saved binding, so the defaults apply again.
    static void RestoreDefaults(SettingsStore& store);

    const std::vector<KeyCode>& keys(DriveAction action) const;
    PadControl pad(DriveAction action) const;
    void SetKeys(DriveAction action, std::vector<KeyCode> keys);
    // Makes key the action's first key (dropping its oldest one past kMaxKeys) and takes it from every other
    // action, so one key does one thing. KeyCode::None is ignored.
    void BindKey(DriveAction action, KeyCode key);
    // Gives the action the control; an action that had it gets this action's old one, so none is lost.
    void BindPad(DriveAction action, PadControl control);

    // One of the action's keys is held / went down / came up this frame.
    bool KeyHeld(DriveAction action) const;
    bool KeyDown(DriveAction action) const;
    bool KeyUp(DriveAction action) const;
    // The action's pad control is past its press point on a connected pad.
    bool PadHeld(DriveAction action, const GamepadState& pad) const;

    // The pad's analog steer when the stick is bound to left and right (0 otherwise or without a pad).
    float PadSteer(const GamepadState* pad) const;

    static std::string_view ActionName(DriveAction action);
    static std::string_view PadControlName(PadControl control);
    // What the player reads for an action and a pad control on screen ("Hand brake", "Right Trigger").
    static std::string_view ActionLabel(DriveAction action);
    static std::string_view PadControlLabel(PadControl control);

    bool operator==(const DriveBindings&) const = default;

private:
    struct Binding {
        std::vector<KeyCode> keys;
        PadControl pad = PadControl::None;
        bool operator==(const Binding&) const = default;
    };
    std::array<Binding, kActionCount> bindings_;
};

} // namespace tf
