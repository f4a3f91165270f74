/*
 * Each handler hides its own object and asks the shared gameplay HUD for the next screen. When no
 * HUD exists an error is logged, and the object is hidden all the same.
 */
#include "camera/CamAnimsOnStartEnd.h"

#include "mission/UIManagerObject.h"
#include "platform/engine/Log.h"

namespace tf {

void CamAnimsOnStartEnd::CameraAnimatinEnd() {
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowGamePlay();
    else Log::Error("Camera shot ended with no gameplay HUD to show");
    gameObject()->SetActive(false);
}

void CamAnimsOnStartEnd::CameraAnimationOnLevelComplete() {
    gameObject()->SetActive(false);
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowLevelCompleteAfter(kLevelCompleteDelay);
    else Log::Error("Camera shot ended with no gameplay HUD to show");
}

} // namespace tf
