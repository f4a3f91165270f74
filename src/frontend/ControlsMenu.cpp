/*
 * Shows the drive bindings and changes them one at a time. Listen opens the prompt, and Update
 * takes the first key that goes down on a later frame. A change is made on a local copy of the
 * current bindings and saved to the store, after which Refresh redraws the labels from
 * DriveBindings::Current(). Code that alters listening_ calls Refresh afterwards, since that also
 * claims or releases the menu keys.
 */
#include "frontend/ControlsMenu.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/UiFocusModule.h"

namespace tf {
namespace {

// Correct only while HandBrakeButton is the last PadControl and the values run from 0 without
// gaps.
constexpr int kPadControlCount = static_cast<int>(PadControl::HandBrakeButton) + 1;

void SetText(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* t = label.get()) t->text = std::move(text);
}

} // namespace

std::string ControlsMenu::KeysText(const DriveBindings& bindings, DriveAction action) {
    std::string text;
    for (KeyCode key : bindings.keys(action)) {
        if (!text.empty()) text += " / ";
        text += KeyLabel(key);
    }
    return text.empty() ? "-" : text;
}

void ControlsMenu::Listen(DriveAction action) {
    listening_ = true;
    listenFrame_ = Time::frameCount();
    action_ = action;
    Refresh();
}

void ControlsMenu::NextPadControl(DriveAction action) {
    DriveBindings bindings = DriveBindings::Current();
    // The remainder wraps the last control round to value 0.
    const int next = (static_cast<int>(bindings.pad(action)) + 1) % kPadControlCount;
    bindings.BindPad(action, static_cast<PadControl>(next));
    bindings.Save(engine().store());
    Refresh();
}

void ControlsMenu::RestoreDefaults() {
    // Closes a pending prompt too, so the next key press does not overwrite a default.
    listening_ = false;
    DriveBindings::RestoreDefaults(engine().store());
    Refresh();
}

void ControlsMenu::OnEnable() {
    listening_ = false;
    Refresh();
}

void ControlsMenu::Update() {
    if (!listening_ || Time::frameCount() == listenFrame_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        listening_ = false;
        Refresh();
        return;
    }
    // Scans key codes from A up to, but not including, Mouse0; if several keys go down in one
    // frame, the lowest code wins.
    for (int k = static_cast<int>(KeyCode::A); k < static_cast<int>(KeyCode::Mouse0); ++k) {
        const KeyCode key = static_cast<KeyCode>(k);
        if (key == KeyCode::Escape || !Input::GetKeyDown(key)) continue;
        DriveBindings bindings = DriveBindings::Current();
        bindings.BindKey(action_, key);
        bindings.Save(engine().store());
        listening_ = false;
        Refresh();
        return;
    }
}

// Leaving the screen in mid-prompt must still run Refresh, or the focus module would not be told
// to give up the keys.
void ControlsMenu::OnDisable() {
    listening_ = false;
    Refresh();
}

void ControlsMenu::Refresh() {
    // While the prompt listens, the arrows, Enter and Escape are its answer, not menu moves.
    if (auto* focus = engine().GetModule<ui::UiFocusModule>()) focus->TakeKeys(listening_);
    const DriveBindings bindings = DriveBindings::Current();
    for (int i = 0; i < DriveBindings::kActionCount; ++i) {
        const auto action = static_cast<DriveAction>(i);
        SetText(keyLabels[static_cast<size_t>(i)], KeysText(bindings, action));
        SetText(padLabels[static_cast<size_t>(i)], std::string(DriveBindings::PadControlLabel(bindings.pad(action))));
    }
    SetText(prompt, listening_
                        ? "Press a key for " + std::string(DriveBindings::ActionLabel(action_)) + " (Escape: cancel)"
                        : "");
}

} // namespace tf
