/*
 * Polls the input module each frame and, when it reports lost focus, presses the button on this
 * same object. The log line is written only if Press reports success.
 */
#include "mission/FocusPause.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"

namespace tf {

void FocusPause::Update() {
    const InputModule* input = engine().GetModule<InputModule>();
    if (!input || !input->focusLost()) return;
    ui::Button* pause = GetComponent<ui::Button>();
    if (pause && pause->Press()) Log::Info("Paused: the window lost the focus");
}

} // namespace tf
