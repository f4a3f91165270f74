/*
 * Turns the saved number into a steering scheme and switches the matching on-screen controls on
 * and the rest off, once on waking and again whenever Show is called.
 */
#include "mission/SteeringScheme.h"

#include "core/PrefsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/DriveControls.h"

#include <string>

namespace tf {
namespace {

void ShowObject(Component* part, bool shown) {
    // A control the scene did not set is passed over.
    if (part) part->gameObject()->SetActive(shown);
}

} // namespace

void SteeringScheme::Show(SteerScheme scheme) {
    // Recorded before the controls are looked up, so shown() reports the scheme even when there is
    // no DriveControls.
    shown_ = scheme;
    const DriveControls* controls = GetComponent<DriveControls>();
    if (!controls) return;
    ShowObject(controls->left.get(), scheme == SteerScheme::Arrows);
    ShowObject(controls->right.get(), scheme == SteerScheme::Arrows);
    ShowObject(controls->tilt.get(), scheme == SteerScheme::Tilt);
    ShowObject(controls->wheel.get(), scheme == SteerScheme::Wheel);
}

SteerScheme SteeringScheme::Saved() {
    const int value = PrefsManager::GetControlls();
    switch (value) {
    case 0: return SteerScheme::Arrows;
    case 1: return SteerScheme::Tilt;
    case 2: return SteerScheme::Wheel;
    default: break;
    }
    // Reached only by values outside 0 to 2; the saved number itself is not corrected.
    Log::Error("Controls holds no steering scheme (" + std::to_string(value) + "); the arrow buttons are shown");
    return SteerScheme::Arrows;
}

void SteeringScheme::Awake() { Show(Saved()); }

} // namespace tf
