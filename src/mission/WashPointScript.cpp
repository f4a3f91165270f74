/*
 * Runs a wash from trigger calls: entering holds the tractor and starts the effects, each stay
 * call scrubs one step, and when dirt and foam are both nearly gone Finish sets once, releases the
 * tractor and shows the finish. What is left to wash is kept in the tractor's TriggerObject, not
 * here, and each step reads it afresh. The washing bar belongs to the HUD and may be absent, so it
 * is null-checked at each use.
 */
#include "mission/WashPointScript.h"

#include "core/SceneAccess.h"
#include "mission/MissionGuide.h"
#include "mission/TriggerObject.h"
#include "mission/UIManagerObject.h"
#include "mission/ZoneProgress.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float kScrubPerStep = 0.001f;
// Alpha at or below this counts as gone; the foam only starts to come off once the dirt has
// reached it.
constexpr double kClean = 0.01;

ui::Image* WashingBar() {
    UIManagerObject* hud = UIManagerObject::instance.get();
    return hud ? hud->WashingFiller.get() : nullptr;
}

void ShowWashingBar(bool shown) {
    if (ui::Image* bar = WashingBar()) bar->gameObject()->SetActive(shown);
}

} // namespace

void WashPointScript::Update() {
    if (once) ShowWashingBar(false);
}

void WashPointScript::OnTriggerEnter(Collider& other) {
    SceneObject& tractor = *other.gameObject();
    if (!tractor.CompareTag("Player") || once) return;
    SetShown(ChildAt(gameObject(), 0), false);
    SetHeld(tractor.GetComponentInParent<Rigidbody>(), true);
    SetShown(ParticlesOn, true);
}

void WashPointScript::OnTriggerStay(Collider& other) {
    SceneObject& tractor = *other.gameObject();
    if (!tractor.CompareTag("Player")) return;
    if (!once) ShowWashingBar(true);
    Scrub(tractor);
}

void WashPointScript::OnTriggerExit(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (ui::Image* bar = WashingBar()) {
        bar->SetFillAmount(0.f);
        bar->gameObject()->SetActive(false);
    }
    SetShown(ParticlesOn, false);
}

void WashPointScript::Scrub(SceneObject& tractor) {
    auto* overlays = tractor.GetComponentInParent<TriggerObject>();
    if (!overlays) {
        Log::Error(tractor.name + " has no dirt to wash");
        return;
    }
    if (!once) ReportWashing(*overlays);
    if (static_cast<double>(overlays->C_Dirt.a) > kClean) {
        overlays->DirtWash(kScrubPerStep);
        overlays->SetFoam(kScrubPerStep);
    } else if (static_cast<double>(overlays->C_SoapFoam.a) > kClean) {
        overlays->FoamWash(kScrubPerStep);
    } else if (!once) {
        // Stay calls go on after the wash, so once lets this run a single time.
        Finish(*overlays, tractor);
    }
}

void WashPointScript::ReportWashing(const TriggerObject& overlays) {
    // Steps left: the dirt comes off while the foam builds up by as much, then the foam comes off.
    const float dirtSteps = std::max(0.f, (overlays.C_Dirt.a - static_cast<float>(kClean)) / kScrubPerStep);
    // The foam still to come counts too: dirt 0.5 and foam 0 give 490 dirt steps, then foam at
    // 0.49 gives 480 more, 970 in all.
    const float foamSteps =
        std::max(0.f, (overlays.C_SoapFoam.a + dirtSteps * kScrubPerStep - static_cast<float>(kClean)) / kScrubPerStep);
    const float steps = dirtSteps + foamSteps;
    // The largest value seen is the whole, so 485 steps left of 970 reads as half done; a whole of
    // 0 reads as done instead of being divided by.
    mostSteps_ = std::max(mostSteps_, steps);
    ZoneProgress::Report(
        {"Washing…", mostSteps_ > 0.f ? 1.f - steps / mostSteps_ : 1.f, steps * Time::fixedDeltaTime()});
}

void WashPointScript::Finish(TriggerObject& overlays, SceneObject& tractor) {
    once = true;
    ShowWashingBar(false);
    ShowObjectiveBox();
    // The colours only: the materials keep the last colour applied.
    overlays.C_Dirt.a = 0.f;
    overlays.C_SoapFoam.a = 0.f;
    ShowGuideStage(2);
    SetHeld(tractor.GetComponentInParent<Rigidbody>(), false);
    ShowFinishPoint(true);
    SetShown(ParticlesOn, false);
}

} // namespace tf
