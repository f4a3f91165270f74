#pragma once
// ControlsMenu: the controls screen: each drive action's keys and pad control, rebound by pressing a key or
// stepping through the pad's controls, saved at once and restorable to the defaults.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/DriveBindings.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <string>

namespace tf {

// While listening for an action, the next key that goes down becomes its first key (Escape cancels; pointer
// buttons are not keys here). Labels show "W / Up Arrow" and "Right Trigger"; the prompt says what is awaited.
class ControlsMenu : public Script {
public:
    std::array<Ref<ui::Text>, DriveBindings::kActionCount> keyLabels; // by DriveAction
    std::array<Ref<ui::Text>, DriveBindings::kActionCount> padLabels;
    Ref<ui::Text> prompt;

    void Listen(DriveAction action);
    // The action's pad control becomes the next one in turn (None, triggers, stick sides, nitro button).
    void NextPadControl(DriveAction action);
    void RestoreDefaults();
    bool listening() const { return listening_; }

    // "W / UpArrow", or "-" for an action without keys.
    static std::string KeysText(const DriveBindings& bindings, DriveAction action);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();

    bool listening_ = false;
    // The frame the prompt opened: the key that opened it (Enter on a focused button) is not taken as the answer.
    std::uint64_t listenFrame_ = 0;
    DriveAction action_ = DriveAction::Accelerate;
};

} // namespace tf
