/*
 * Runs the opening shot from OnEnable until the delayed EndIt, which hides the shot, starts the
 * objectives and destroys this component. The static count of running intros is kept in balance by
 * counted_, so each intro adds and removes itself once.
 */
#include "mission/LevelIntro.h"

#include "core/SceneAccess.h"
#include "mission/ObjectiveHandler.h"
#include "platform/engine/Engine.h"

namespace tf {

void LevelIntro::OnEnable() {
    if (DontRotate && Cam && CamDummie) Cam->transform().SetRotation(CamDummie->transform().rotation());
    for (const Ref<SceneObject>& o : ToEnable) SetShown(o, true);
    Invoke(&LevelIntro::EndIt, delay);
    if (!counted_) ++running;
    counted_ = true;
}

void LevelIntro::OnDisable() {
    if (counted_) --running;
    counted_ = false;
}

void LevelIntro::EndIt() {
    // Called by hand so the count drops before the objectives start; counted_ is then false, so a
    // further OnDisable during destruction subtracts nothing.
    OnDisable();
    SetShown(CamDummie, false);
    if (Cam) Cam->gameObject()->SetActive(false);
    for (const Ref<SceneObject>& o : ToEnable) SetShown(o, false);
    if (ObjectiveHandler* handler = ObjectiveHandler::instance.get()) {
        handler->InitObjeiveMech();
        handler->Progress = 0;
    }
    engine().Destroy(this);
}

} // namespace tf
