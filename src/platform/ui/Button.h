#pragma once
// Button: runs its click actions when pressed (by the pointer through the canvas, or by name in tests).
#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

class Button : public Behaviour {
public:
    bool interactable = true;
    // The screen's main button: the pad and key focus starts on it.
    bool primary = false;
    // The way back of its screen (a Back or Close button): B and Escape press it.
    bool cancel = false;
    UiEvent<> onClick;

    // Runs the click actions when the button is interactable, enabled and its object active; returns whether it did.
    bool Press();
};

} // namespace tf::ui
