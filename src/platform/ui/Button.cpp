/*
 * Runs the click actions only while the button can take a press.
 */
#include "platform/ui/Button.h"

namespace tf::ui {

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

} // namespace tf::ui
