/*
 * Adds up speed times frame time until the distance and the earlier hint allow the hand to be
 * shown, which happens once.
 */
#include "content/TrainHintPoint.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "platform/engine/Time.h"
#include "platform/packages/TrainController.h"

namespace tf::content {

void TrainHintPoint::Start() {
    if (PrefsManager::GetCurrentLevel() != 1 || PrefsManager::GetGestures() != 0) SetEnabled(false);
}

void TrainHintPoint::Update() {
    TrainController* t = train.get();
    if (fired_ || !t) return;
    travelled_ += t->speed() * Time::deltaTime();
    const SceneObject* earlier = after.get();
    if (earlier && earlier->activeSelf()) afterSeen_ = true;
    // An earlier hint that is hidden but hasn't been seen yet still counts as pending, so the
    // order holds. If it is unset or gone, there is no wait.
    const bool earlierPending = earlier && (!afterSeen_ || earlier->activeSelf());
    if (travelled_ < afterMetres || earlierPending) return;
    fired_ = true;
    SetShown(hand, true);
    if (freezeTime) Time::SetTimeScale(0.f);
    if (showSeconds > 0.f) Invoke(&TrainHintPoint::Hide, showSeconds);
}

void TrainHintPoint::Hide() { SetShown(hand, false); }

} // namespace tf::content
