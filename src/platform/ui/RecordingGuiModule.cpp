/*
 * Clears the recording, then lets the engine's OnGUI pass refill it.
 */
#include "platform/ui/RecordingGuiModule.h"

#include "platform/engine/Engine.h"

namespace tf {

void RecordingGuiModule::Render() {
    gui_.BeginFrame();
    engine_.RunOnGUI(gui_);
}

} // namespace tf
