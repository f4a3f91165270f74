/*
 * Start launches a coroutine that sets normal time speed, hides the HUD, waits and then calls
 * Finish, the same ending a caller can bring about early.
 */
#include "camera/SecondaryCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tf {

void SecondaryCamera::Start() { StartCoroutine(Show()); }

void SecondaryCamera::SetHudShown(bool shown) {
    SceneObject* canvas = engine().FindWithTag(kMainCanvasTag);
    Transform* hud = canvas ? canvas->transform().GetChild(0) : nullptr;
    if (!hud) {
        Log::Error("No HUD under a canvas tagged " + std::string(kMainCanvasTag));
        return;
    }
    hud->gameObject()->SetActive(shown);
}

Routine SecondaryCamera::Show() {
    Time::SetTimeScale(1.f);
    SetHudShown(false);
    co_await WaitForSeconds{kShowSeconds};
    Finish();
}

void SecondaryCamera::Finish() {
    // An object already hidden returns here, so a later call neither shows the HUD nor raises
    // onFinished again.
    if (!gameObject()->activeInHierarchy()) return;
    SetHudShown(true);
    if (onFinished) onFinished();
    gameObject()->SetActive(false);
}

} // namespace tf
