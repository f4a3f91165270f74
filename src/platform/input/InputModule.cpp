/*
 * Buffers device input in fed members and latches it into the current frame's members in
 * FrameBegin, so key, pointer and touch queries give the same answer throughout a frame. Axis
 * overrides skip this buffer and apply at once. Axis reads start from the ramped keys, the raw
 * keys, the pointer delta or the wheel, and Combine then weighs that value against an override.
 */
#include "platform/input/InputModule.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

int Index(KeyCode key) { return static_cast<int>(key); }
// Refuses index 0 and anything past the table, which keeps the bitset accesses in range.
bool Valid(KeyCode key) { return Index(key) > 0 && Index(key) < kKeyCodeCount; }

// Keyboard ramp: a target across 0 from the value snaps it to 0 first, then moves on at the key's rate.
float Ramp(float value, float target, float dt) {
    // With value -0.5, target 1 and dt 0.1 the result is 0.3, where a plain move would still be at
    // -0.2.
    if (target != 0.f && value != 0.f && (target > 0.f) != (value > 0.f)) value = 0.f;
    const float rate = target != 0.f ? InputModule::kAxisSensitivity : InputModule::kAxisGravity;
    return Mathf::MoveTowards(value, target, rate * dt);
}

} // namespace

void InputModule::SetKey(KeyCode key, bool down) {
    if (!Valid(key)) return;
    const int i = Index(key);
    // A repeated report of the same state is no edge, so a key that auto-repeats is pressed once.
    if (fedHeld_[i] == down) return;
    // Edges are kept apart from the held state, so a press and release between two frames still
    // reports both, with the key not held.
    fedHeld_[i] = down;
    (down ? fedPressed_ : fedReleased_)[i] = true;
}

void InputModule::SetMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    SetKey(static_cast<KeyCode>(Index(KeyCode::Mouse0) + button), down);
}

void InputModule::SetMousePosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    fedPosition_ = position;
    if (!hasPosition_) mousePosition_ = position; // the first position is no movement
    hasPosition_ = true;
}

void InputModule::SetTouch(int finger, bool down, Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    // Ended touches are passed over because a finger can lift and land again before the next
    // frame; the new contact then gets its own entry.
    auto it = std::find_if(fedTouches_.begin(), fedTouches_.end(),
                           [&](const Touch& t) { return t.finger == finger && !t.ended; });
    if (down) {
        if (it == fedTouches_.end()) fedTouches_.push_back({finger, position, true, false});
        else it->position = position;
    } else if (it != fedTouches_.end()) {
        it->position = position;
        it->ended = true;
    }
}

void InputModule::MoveTouch(int finger, Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    for (Touch& t : fedTouches_)
        if (t.finger == finger && !t.ended) t.position = position;
}

void InputModule::AddScroll(float delta) {
    if (std::isfinite(delta)) fedScroll_ += delta;
}

void InputModule::SetAxisOverride(const std::string& name, float value) {
    // NaN needs its own test because it fails the comparisons a clamp is built on; infinities end
    // up at -1 or 1.
    overrides_[name] = std::isnan(value) ? 0.f : Mathf::Clamp(value, -1.f, 1.f);
}

void InputModule::FrameBegin() {
    // Held keys are copied but not cleared, since a key stays down until its release is fed; the
    // edge sets are cleared so that each edge lasts one frame.
    held_ = fedHeld_;
    down_ = fedPressed_;
    up_ = fedReleased_;
    fedPressed_.reset();
    fedReleased_.reset();

    // The delta has to be taken before mousePosition_ is overwritten.
    mouseDelta_ = fedPosition_ - mousePosition_;
    mousePosition_ = fedPosition_;
    scroll_ = fedScroll_;
    fedScroll_ = 0.f;
    focused_ = fedFocused_;
    focusLost_ = fedFocusLost_;
    fedFocusLost_ = false;
    // The copy comes before the clean-up below, so this frame still sees fingers that just landed
    // or lifted.
    touches_ = fedTouches_;
    std::erase_if(fedTouches_, [](const Touch& t) { return t.ended; });
    for (Touch& t : fedTouches_) t.began = false;

    // Input runs on real time so menus still respond while game time is frozen.
    const float dt = Time::unscaledDeltaTime();
    // KeyAxisTarget reads held_, so the ramps must follow the latching above.
    horizontal_ = Ramp(horizontal_, KeyAxisTarget("Horizontal"), dt);
    vertical_ = Ramp(vertical_, KeyAxisTarget("Vertical"), dt);
}

void InputModule::SetFocus(bool focused) {
    if (keepFocus_) return;
    if (fedFocused_ && !focused) fedFocusLost_ = true;
    fedFocused_ = focused;
}

bool InputModule::GetKey(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
bool InputModule::GetKeyDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
bool InputModule::GetKeyUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }

float InputModule::KeyAxisTarget(std::string_view name) const {
    auto pair = [&](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        const float pos = GetKey(pos1) || GetKey(pos2) ? 1.f : 0.f;
        const float neg = GetKey(neg1) || GetKey(neg2) ? 1.f : 0.f;
        return pos - neg;
    };
    if (name == "Horizontal") return pair(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    return pair(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
}

float InputModule::Combine(std::string_view name, float value) const {
    auto it = overrides_.find(name);
    if (it == overrides_.end()) return value;
    // The comparison is strict, so on a tie the passed value wins: keys at 1 against an override
    // of -1 read 1.
    return std::fabs(it->second) > std::fabs(value) ? it->second : value;
}

float InputModule::Axis(std::string_view name, bool raw) const {
    if (name == "Horizontal") return Combine(name, raw ? KeyAxisTarget(name) : horizontal_);
    if (name == "Vertical") return Combine(name, raw ? KeyAxisTarget(name) : vertical_);
    if (name == "Mouse X") return Combine(name, mouseDelta_.x * kMouseAxisScale);
    if (name == "Mouse Y") return Combine(name, mouseDelta_.y * kMouseAxisScale);
    if (name == "Mouse ScrollWheel") return Combine(name, scroll_);
    // A name that has been given an override counts as known, even if it is not built in.
    if (overrides_.contains(name)) return Combine(name, 0.f);
    if (reportedUnknown_.insert(std::string(name)).second) Log::Error("Unknown input axis: " + std::string(name));
    return 0.f;
}

float InputModule::GetAxis(std::string_view name) const { return Axis(name, false); }
float InputModule::GetAxisRaw(std::string_view name) const { return Axis(name, true); }

} // namespace tf
