/*
 * Tells the trigger zones an opponent car enters apart by their tags; a nitro pickup is switched
 * off before its effect is shown.
 */
#include "mission/OpponentTrigger.h"

#include "core/SceneAccess.h"
#include "mission/CounterUp.h"
#include "platform/engine/Log.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"

namespace tf {
void OpponentTrigger::OnTriggerEnter(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Finish") && IsOnce) {
        // Nothing here sets this again, so driving into the finish a second time changes neither
        // the controller nor the stopwatch.
        IsOnce = false;
        if (auto* controller = GetComponent<VehicleController>()) controller->SetEnabled(false);
        if (auto* stopwatch = GetComponent<CounterUp>()) stopwatch->stopTimer = true;
    }
    if (zone.CompareTag("blueNos")) {
        zone.SetActive(false);
        ShowParticles(blueNos.get());
    }
    if (zone.CompareTag("yellowNos")) {
        zone.SetActive(false);
        ShowParticles(yellowNos.get());
        Log::Info(gameObject()->name + " " + zone.name);
    }
}

} // namespace tf
