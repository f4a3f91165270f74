/*
 * Finds a button by its object's name and presses it, logging when that fails.
 */
#include "platform/ui/PressButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

#include <string>

namespace tf::ui {

bool PressButton(Engine& engine, std::string_view objectName) {
    for (Button* b : engine.FindObjectsOfType<Button>()) {
        if (b->gameObject()->name != objectName) continue;
        // The first name match decides: if it refuses, later buttons of the same name are not
        // tried.
        if (b->Press()) return true;
        Log::Info("Button " + std::string(objectName) + " is not interactable");
        return false;
    }
    Log::Info("No active button named " + std::string(objectName));
    return false;
}

} // namespace tf::ui
