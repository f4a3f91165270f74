#include "mission/PauseKeys.h"

#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace tf {

void PauseKeys::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::P)) return;
    // One key press does one thing: a resume never reopens the menu in the same frame.
    if (ui::Button* resume = resumeButton.get(); resume && resume->Press()) {
        Log::Info("Resumed by key");
        return;
    }
    if (ui::Button* pause = pauseButton.get(); pause && pause->Press()) Log::Info("Paused by key");
}

} // namespace tf
