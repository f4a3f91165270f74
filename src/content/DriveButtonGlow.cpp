/*
 * Each frame, after the ordinary updates, tints the control's image by whether the shared drive
 * state reports its action pressed. An object lacking its image or button is left untouched.
 */
#include "content/DriveButtonGlow.h"

#include "platform/engine/SceneObject.h"
#include "platform/packages/DriveButton.h"
#include "platform/packages/DriveControls.h"
#include "platform/ui/Image.h"

namespace tf::content {

void DriveButtonGlow::LateUpdate() {
    auto* image = gameObject()->GetComponent<ui::Image>();
    const auto* button = gameObject()->GetComponent<DriveButton>();
    if (!image || !button) return;
    const DriveControls* controls = gameObject()->GetComponentInParent<DriveControls>();
    image->color = DriveControls::Pressed(controls, button->action) ? held : rest;
}

} // namespace tf::content
