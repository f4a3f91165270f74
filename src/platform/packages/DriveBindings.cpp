/*
 * Maps each drive action to an ordered list of keys and one pad control, and answers from live
 * input whether an action is held. Load lays the stored entries over the defaults, and Current
 * keeps that result until the store's stamp moves. SetKeys, BindKey and BindPad change only the
 * object they are called on, so Save must follow before Current can show the change. The enum
 * value of an action is its index into the shared array of bindings.
 */
#include "platform/packages/DriveBindings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tf {
namespace {

// A trigger or stick past this share of its travel holds the action.
constexpr float kPadPress = 0.3f;

// Load, Save and RestoreDefaults walk this list. An action left out would be skipped by all three,
// and the unfilled last place would read as Accelerate, the enum's zero value.
constexpr std::array<DriveAction, DriveBindings::kActionCount> kActions = {
    DriveAction::Accelerate, DriveAction::Brake, DriveAction::Left,
    DriveAction::Right,      DriveAction::Nitro, DriveAction::HandBrake};
// ParsePad knows only the controls listed here; one left out could be saved but would be refused
// on loading.
constexpr std::array<PadControl, 7> kPadControls = {
    PadControl::None,       PadControl::RightTrigger, PadControl::LeftTrigger,    PadControl::StickLeft,
    PadControl::StickRight, PadControl::NitroButton,  PadControl::HandBrakeButton};

// Holds only while the enumerators run from 0 to kActionCount - 1 without gaps.
size_t Index(DriveAction action) { return static_cast<size_t>(action); }

std::string KeyEntry(DriveAction action) { return "bind.key." + std::string(DriveBindings::ActionName(action)); }
std::string PadEntry(DriveAction action) { return "bind.pad." + std::string(DriveBindings::ActionName(action)); }

// Empty text gives an empty list, not nullopt, so an action the player left without keys stays
// that way. One unknown name rejects the whole entry. Repeats are dropped before the count: three
// names with two alike pass the limit of 2, three different ones do not.
std::optional<std::vector<KeyCode>> ParseKeys(const std::string& text) {
    std::vector<KeyCode> keys;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::optional<KeyCode> key = KeyFromName(std::string_view(text).substr(start, end - start));
        if (!key || *key == KeyCode::None) return std::nullopt;
        if (std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(*key);
        // Steps over the comma. In a text of 5 characters with a comma at 2, the names are 0 to 1
        // and 3 to 4; start then becomes 6 and the loop ends.
        start = end + 1;
    }
    if (keys.size() > DriveBindings::kMaxKeys) return std::nullopt;
    return keys;
}

// The match is exact, case included. "None" is a valid result meaning no control, while nullopt
// means the text names no control at all.
std::optional<PadControl> ParsePad(const std::string& text) {
    for (PadControl c : kPadControls) {
        if (DriveBindings::PadControlName(c) == text) return c;
    }
    return std::nullopt;
}

} // namespace

DriveBindings DriveBindings::Defaults() {
    DriveBindings b;
    b.bindings_[Index(DriveAction::Accelerate)] = {{KeyCode::W, KeyCode::UpArrow}, PadControl::RightTrigger};
    b.bindings_[Index(DriveAction::Brake)] = {{KeyCode::S, KeyCode::DownArrow}, PadControl::LeftTrigger};
    b.bindings_[Index(DriveAction::Left)] = {{KeyCode::A, KeyCode::LeftArrow}, PadControl::StickLeft};
    b.bindings_[Index(DriveAction::Right)] = {{KeyCode::D, KeyCode::RightArrow}, PadControl::StickRight};
    b.bindings_[Index(DriveAction::Nitro)] = {{KeyCode::LeftShift, KeyCode::F}, PadControl::NitroButton};
    b.bindings_[Index(DriveAction::HandBrake)] = {{KeyCode::Space}, PadControl::HandBrakeButton};
    return b;
}

// Keys and pad control are read separately, so an unreadable key entry costs the action only its
// saved keys and leaves its saved pad control in force.
DriveBindings DriveBindings::Load(SettingsStore& store) {
    DriveBindings b = Defaults();
    for (DriveAction action : kActions) {
        Binding& slot = b.bindings_[Index(action)];
        if (const std::string entry = KeyEntry(action); store.HasKey(entry)) {
            // A value of another type reads as a name no key has.
            if (std::optional<std::vector<KeyCode>> keys = ParseKeys(store.GetString(entry, "?"))) {
                slot.keys = std::move(*keys);
            } else {
                Log::Error("Bindings: unreadable " + entry + ", using the default keys");
                store.DeleteKey(entry);
            }
        }
        if (const std::string entry = PadEntry(action); store.HasKey(entry)) {
            if (std::optional<PadControl> pad = ParsePad(store.GetString(entry))) {
                slot.pad = *pad;
            } else {
                Log::Error("Bindings: unreadable " + entry + ", using the default pad control");
                store.DeleteKey(entry);
            }
        }
    }
    return b;
}

const DriveBindings& DriveBindings::Current() {
    static const DriveBindings defaults = Defaults();
    Engine* engine = Engine::Current();
    if (!engine) return defaults;
    // Read several times a step: parsed again only after the store has changed.
    static std::uint64_t cachedStamp = 0;
    static DriveBindings cached;
    SettingsStore& store = engine->store();
    if (store.stamp() != cachedStamp) {
        cached = Load(store);
        // Taken after Load, which may delete entries itself; a stamp read before it could already
        // be stale and cause another parse on the next call.
        cachedStamp = store.stamp();
    }
    return cached;
}

// Writes every action, including those still at their defaults, so a later change to Defaults does
// not reach a store saved this way. An action without keys is stored as empty text, which
// ParseKeys reads back as no keys.
void DriveBindings::Save(SettingsStore& store) const {
    for (DriveAction action : kActions) {
        const Binding& slot = bindings_[Index(action)];
        std::string text;
        for (KeyCode key : slot.keys) {
            if (!text.empty()) text += ',';
            text += KeyName(key);
        }
        store.SetString(KeyEntry(action), text);
        store.SetString(PadEntry(action), std::string(PadControlName(slot.pad)));
    }
}

void DriveBindings::RestoreDefaults(SettingsStore& store) {
    for (DriveAction action : kActions) {
        store.DeleteKey(KeyEntry(action));
        store.DeleteKey(PadEntry(action));
    }
}

const std::vector<KeyCode>& DriveBindings::keys(DriveAction action) const { return bindings_[Index(action)].keys; }

PadControl DriveBindings::pad(DriveAction action) const { return bindings_[Index(action)].pad; }

// Goes through the list backwards because BindKey inserts at the front: for {W, UpArrow} it binds
// UpArrow, then W, and the list ends as W, UpArrow. With more than kMaxKeys keys, the first ones
// given are those that stay.
void DriveBindings::SetKeys(DriveAction action, std::vector<KeyCode> keys) {
    bindings_[Index(action)].keys.clear();
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) BindKey(action, *it);
}

void DriveBindings::BindKey(DriveAction action, KeyCode key) {
    if (key == KeyCode::None) return;
    // This action is cleared of the key too, so binding a key it already has moves it to the front
    // instead of listing it twice. With W, UpArrow bound, binding UpArrow gives UpArrow, W;
    // binding F instead gives F, W. Another action that loses its only key is left with none.
    for (Binding& b : bindings_) std::erase(b.keys, key);
    std::vector<KeyCode>& mine = bindings_[Index(action)].keys;
    mine.insert(mine.begin(), key);
    if (mine.size() > kMaxKeys) mine.resize(kMaxKeys);
}

void DriveBindings::BindPad(DriveAction action, PadControl control) {
    PadControl& mine = bindings_[Index(action)].pad;
    // None is not swapped, as several actions may be without a control and each of them would
    // receive this action's old one.
    if (control != PadControl::None) {
        for (Binding& b : bindings_) {
            // With the defaults, giving Brake the right trigger hands Accelerate the left one.
            // mine must keep its old value until the loop is done, since it is what the other
            // action receives.
            if (b.pad == control) b.pad = mine;
        }
    }
    mine = control;
}

bool DriveBindings::KeyHeld(DriveAction action) const {
    const std::vector<KeyCode>& k = keys(action);
    return std::any_of(k.begin(), k.end(), [](KeyCode key) { return Input::GetKey(key); });
}

// Also true when the second key goes down while the first is still held.
bool DriveBindings::KeyDown(DriveAction action) const {
    const std::vector<KeyCode>& k = keys(action);
    return std::any_of(k.begin(), k.end(), [](KeyCode key) { return Input::GetKeyDown(key); });
}

// True as soon as one key comes up, even if the action's other key is still down; KeyHeld tells
// whether the action itself has ended.
bool DriveBindings::KeyUp(DriveAction action) const {
    const std::vector<KeyCode>& k = keys(action);
    return std::any_of(k.begin(), k.end(), [](KeyCode key) { return Input::GetKeyUp(key); });
}

bool DriveBindings::PadHeld(DriveAction action, const GamepadState& pad) const {
    if (!pad.connected) return false;
    switch (this->pad(action)) {
    case PadControl::None: return false;
    case PadControl::RightTrigger: return pad.accelerate > kPadPress;
    case PadControl::LeftTrigger: return pad.brake > kPadPress;
    // Steer is negative to the left, so at -0.5 StickLeft is held and StickRight is not. A value
    // of exactly 0.3 either way holds neither.
    case PadControl::StickLeft: return pad.steer < -kPadPress;
    case PadControl::StickRight: return pad.steer > kPadPress;
    case PadControl::NitroButton: return pad.nitro;
    case PadControl::HandBrakeButton: return pad.handBrake;
    }
    return false;
}

float DriveBindings::PadSteer(const GamepadState* pad) const {
    // Both sides must be on their own half of the stick. If either is bound elsewhere this gives
    // 0, and a stick half still bound to an action works as an on/off control through PadHeld.
    const bool stickSteers = this->pad(DriveAction::Left) == PadControl::StickLeft &&
                             this->pad(DriveAction::Right) == PadControl::StickRight;
    return pad && pad->connected && stickSteers ? pad->steer : 0.f;
}

// These names are part of the saved entry names: changing one makes Load miss what was stored
// under the old name.
std::string_view DriveBindings::ActionName(DriveAction action) {
    switch (action) {
    case DriveAction::Accelerate: return "accelerate";
    case DriveAction::Brake: return "brake";
    case DriveAction::Left: return "left";
    case DriveAction::Right: return "right";
    case DriveAction::Nitro: return "nitro";
    case DriveAction::HandBrake: return "handbrake";
    }
    return "accelerate";
}

// Save writes these and ParsePad compares against them, so they must stay distinct, and changing
// one makes entries saved with it unreadable.
std::string_view DriveBindings::PadControlName(PadControl control) {
    switch (control) {
    case PadControl::None: return "None";
    case PadControl::RightTrigger: return "RightTrigger";
    case PadControl::LeftTrigger: return "LeftTrigger";
    case PadControl::StickLeft: return "StickLeft";
    case PadControl::StickRight: return "StickRight";
    case PadControl::NitroButton: return "NitroButton";
    case PadControl::HandBrakeButton: return "HandBrakeButton";
    }
    return "None";
}

// For display only; unlike ActionName, this text takes no part in saving and can be reworded
// freely.
std::string_view DriveBindings::ActionLabel(DriveAction action) {
    switch (action) {
    case DriveAction::Accelerate: return "Accelerate";
    case DriveAction::Brake: return "Brake";
    case DriveAction::Left: return "Left";
    case DriveAction::Right: return "Right";
    case DriveAction::Nitro: return "Nitro";
    case DriveAction::HandBrake: return "Hand brake";
    }
    return "Accelerate";
}

std::string_view DriveBindings::PadControlLabel(PadControl control) {
    switch (control) {
    case PadControl::None: return "Not set";
    case PadControl::RightTrigger: return "Right Trigger";
    case PadControl::LeftTrigger: return "Left Trigger";
    case PadControl::StickLeft: return "Left Stick Left";
    case PadControl::StickRight: return "Left Stick Right";
    case PadControl::NitroButton: return "A / X Button";
    case PadControl::HandBrakeButton: return "B Button";
    }
    return "Not set";
}

} // namespace tf
