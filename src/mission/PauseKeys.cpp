#include "mission/PauseKeys.h"

#include "platform/adsdk/HouseAdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace tf {

void PauseKeys::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::P)) return;
    // A house ad on top takes the key (Escape closes it); the game under it is left as it is.
    if (const auto* ad = engine().FindObjectOfType<HouseAdOverlay>(/*includeInactive=*/true); ad && ad->TakesKeys())
        return;
    // One key press does one thing: a resume never reopens the menu in the same frame.
    if (ui::Button* resume = resumeButton.get(); resume && resume->Press()) {
        Log::Info("Resumed by key");
        return;
    }
    if (ui::Button* pause = pauseButton.get(); pause && pause->Press()) Log::Info("Paused by key");
}

} // namespace tf
