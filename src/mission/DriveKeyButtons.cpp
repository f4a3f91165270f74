#include "mission/DriveKeyButtons.h"

#include "platform/input/Input.h"

#include <initializer_list>

namespace tf {
namespace {

void Follow(DriveButton* button, std::initializer_list<KeyCode> keys) {
    if (!button) return;
    bool down = false, up = false;
    for (KeyCode key : keys) {
        down = down || Input::GetKeyDown(key);
        up = up || Input::GetKeyUp(key);
    }
    if (down) {
        button->pressed = true;
    } else if (up) {
        button->pressed = false;
    }
}

} // namespace

void DriveKeyButtons::Update() {
    Follow(raceButton.get(), {KeyCode::W, KeyCode::UpArrow});
    Follow(brakeButton.get(), {KeyCode::S, KeyCode::DownArrow});
    Follow(leftButton.get(), {KeyCode::A, KeyCode::LeftArrow});
    Follow(rightButton.get(), {KeyCode::D, KeyCode::RightArrow});
    Follow(nitroButton.get(), {KeyCode::F});
}

} // namespace tf
