#pragma once
// Controls screen prefab: the hidden "ControlsScreen" panel listing the drive actions with their keys and pad
// controls, and its ControlsMenu.
namespace tf {
class ControlsMenu;
class SceneObject;
} // namespace tf

namespace tf::content {

// Names of the screen's buttons; a row's buttons are "<Action>KeysButton" and "<Action>PadButton"
// ("AccelerateKeysButton" ... "NitroPadButton").
struct ControlsButtons {
    static constexpr const char* kDefaults = "ControlsDefaultsButton";
    static constexpr const char* kBack = "ControlsBackButton"; // hides the screen
};

// Under canvas, hidden; showing the screen is SetActive(true) on the returned menu's object.
ControlsMenu* MakeControlsScreen(SceneObject* canvas);

} // namespace tf::content
