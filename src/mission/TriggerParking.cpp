/*
 * Fills a HUD bar a little on each physics step spent in a collider tagged "park", then, once it
 * is full, switches off the vehicle controller, holds the body, advances the objective chain and
 * destroys the spot.
 */
#include "mission/TriggerParking.h"

#include "mission/MissionGuide.h"
#include "mission/ObjectiveHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tf {
namespace {

// The bar is full at 1, so an empty one takes about 100 stay calls.
constexpr float kFillPerStep = 0.01f;

} // namespace

void TriggerParking::OnTriggerEnter(Collider& other) { Log::Info(other.gameObject()->name); }

void TriggerParking::OnTriggerStay(Collider& other) {
    SceneObject& spot = *other.gameObject();
    ui::Image* fill = image.get();
    if (!spot.CompareTag("park") || !fill) return;
    fill->SetFillAmount(fill->fillAmount() + kFillPerStep);
    if (fill->fillAmount() < 1.f || isPark) return;
    fill->SetFillAmount(0.f);
    if (auto* controller = GetComponent<VehicleController>()) {
        controller->SetEnabled(false);
        SetHeld(GetComponent<Rigidbody>(), true);
    }
    if (ObjectiveHandler* chain = ObjectiveHandler::instance.get()) chain->Progressed();
    isPark = true;
    engine().Destroy(&spot);
}

} // namespace tf
