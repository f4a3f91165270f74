/*
 * Takes the fly-by through one pass. Start hooks the SecondaryCamera's finish callback, holds the
 * clock and sends the camera to its first stop; Update keeps the clock held and asks for the
 * finish on a skip or once the camera is gone or hidden. Ended, reached through that callback,
 * frees the clock and shows the statement.
 */
#include "content/FlyByDirector.h"

#include "core/PrefsManager.h"
#include "mission/TimeController.h"
#include "mission/UIManagerObject.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshAgent.h"

namespace tf::content {

void FlyByDirector::Start() {
    SecondaryCamera* show = secondary.get();
    SceneObject* shown = rig.get();
    if (!show || !shown || PrefsManager::IsFreeDrive()) return;
    // Holds a Ref instead of the bare pointer, so a callback that comes after the director is gone
    // does nothing.
    show->onFinished = [self = Ref<FlyByDirector>(this)] {
        if (FlyByDirector* d = self.get()) d->Ended();
    };
    playing_ = true;
    // The clock waits for the statement: the fly-by takes none of the level's time.
    TimeController::isGamePaused = true;
    // What was held when the level opened does not count as a press.
    if (const GamepadState* pad = GamepadModule::Current()) padHeld_ = pad->nitro || pad->handBrake;
    shown->SetActive(true);
    if (SceneObject* skip = skipCanvas.get()) skip->SetActive(true);
    SceneObject* camera = cinematicCam.get();
    auto* agent = camera ? camera->GetComponent<NavMeshAgent>() : nullptr;
    if (SceneObject* stop = firstStop.get(); agent && stop) agent->SetDestination(stop->transform().position());
}

void FlyByDirector::Update() {
    if (!playing_) return;
    TimeController::isGamePaused = true;
    const SceneObject* camera = cinematicCam.get();
    if (SkipAsked() || !camera || !camera->activeSelf())
        if (SecondaryCamera* show = secondary.get()) show->Finish();
}

bool FlyByDirector::SkipAsked() {
    bool asked = false;
    for (int k = static_cast<int>(KeyCode::None) + 1; k < kKeyCodeCount && !asked; ++k)
        asked = Input::GetKeyDown(static_cast<KeyCode>(k));
    if (const GamepadState* pad = GamepadModule::Current(); pad && pad->connected) {
        const bool held = pad->nitro || pad->handBrake || pad->accelerate > 0.5f || pad->brake > 0.5f;
        // Held controls count only as they go down: a trigger kept at 0.6 over two frames asks on
        // the first and not on the second.
        asked = asked || pad->pause || pad->view || (held && !padHeld_);
        padHeld_ = held;
    }
    return asked;
}

void FlyByDirector::Ended() {
    // A repeated finish stops here, so it can't release a pause set later or show the statement
    // twice.
    if (!playing_) return;
    playing_ = false;
    TimeController::isGamePaused = false;
    if (SceneObject* skip = skipCanvas.get()) skip->SetActive(false);
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowStatment();
}

} // namespace tf::content
