/*
 * Routes the robot's trigger contacts by tag. Enter and stay share Finish and Spray, so a contact
 * is handled whichever reports it, and IsOnce keeps the finish to one request. The tractor zone
 * waits for a TimeCount routine to set done before it swaps the scene over to the vehicle; leaving
 * the zone reverses the swap.
 */
#include "mission/TriggerObjectWithRobot.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/LevelManger.h"
#include "mission/MissionGuide.h"
#include "mission/PlowingScript.h"
#include "mission/UIManagerObject.h"
#include "platform/packages/FlyingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tf {
namespace {

constexpr float kTractorZoneSeconds = 1.f;

// Shows or hides the run's vehicle and puts it at the level's start pose.
void PlaceVehicle(bool shown) {
    LevelManger* levels = LevelManger::instance.get();
    if (!levels) return;
    SetShown(levels->selectPlayer, shown);
    levels->ActivePlayerAtPosition();
}

} // namespace

void TriggerObjectWithRobot::OnTriggerEnter(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Finish") && IsOnce) Finish();
    if (zone.CompareTag("Effects")) Spray();
}

void TriggerObjectWithRobot::OnTriggerStay(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Finish") && IsOnce) Finish();
    if (zone.CompareTag("Effects")) Spray();
    if (zone.CompareTag("TractorEnter")) InTractorZone(zone);
}

void TriggerObjectWithRobot::OnTriggerExit(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("TractorEnter")) LeaveTractorZone();
    if (zone.CompareTag("Effects")) SetShown(Particles, false);
}

Routine TriggerObjectWithRobot::TimeCount() {
    co_await WaitForSeconds{kTractorZoneSeconds};
    done = true;
}

void TriggerObjectWithRobot::Finish() {
    // Returns before IsOnce is cleared, so in free drive the tractor zone keeps switching the
    // object lists.
    if (PrefsManager::IsFreeDrive()) return;
    IsOnce = false;
    SetHeld(GetComponent<Rigidbody>(), true);
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowLevelCompleteAfter(1.5f);
}

void TriggerObjectWithRobot::Spray() {
    // Only switches the spray on; OnTriggerExit switches it off.
    if (!PlowingScript::Done && Flying()) SetShown(Particles, true);
}

void TriggerObjectWithRobot::InTractorZone(SceneObject& zone) {
    StartCoroutine(TimeCount());
    if (!done) return;
    ShowFade();
    ShowGuideStage(1);
    // After the finish the lists stay as they are, but the vehicle is still placed.
    if (IsOnce) {
        SetShown(ActiveObjects, true);
        SetShown(DeactiveObjects, false);
    }
    PlaceVehicle(true);
    // Without this, each further stay step would put the vehicle back at its start pose.
    zone.SetActive(false);
}

void TriggerObjectWithRobot::LeaveTractorZone() {
    // A later visit needs a TimeCount routine to finish before the zone acts.
    done = false;
    ShowGuideStage(0);
    SetShown(ActiveObjects, false);
    SetShown(DeactiveObjects, true);
    PlaceVehicle(false);
}

bool TriggerObjectWithRobot::Flying() const {
    const auto* flight = gameObject()->GetComponentInParent<FlyingCharacter>();
    return flight && flight->fly;
}

} // namespace tf
