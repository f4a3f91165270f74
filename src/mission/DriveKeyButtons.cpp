/*
 * Turns key events into the pressed state of the on-screen buttons. Update hands each button and
 * its action to Follow, which writes only on a key-down or key-up event, so a held key needs no
 * repeat. An unassigned button is skipped.
 */
#include "mission/DriveKeyButtons.h"

#include "platform/packages/DriveBindings.h"

namespace tf {
namespace {

void Follow(DriveButton* button, const DriveBindings& bindings, DriveAction action) {
    if (!button) return;
    if (bindings.KeyDown(action)) {
        button->pressed = true;
    } else if (bindings.KeyUp(action)) {
        button->pressed = false;
    }
}

} // namespace

void DriveKeyButtons::Update() {
    const DriveBindings& bindings = DriveBindings::Current();
    Follow(raceButton.get(), bindings, DriveAction::Accelerate);
    Follow(brakeButton.get(), bindings, DriveAction::Brake);
    Follow(leftButton.get(), bindings, DriveAction::Left);
    Follow(rightButton.get(), bindings, DriveAction::Right);
    Follow(nitroButton.get(), bindings, DriveAction::Nitro);
}

} // namespace tf
