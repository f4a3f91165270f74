/*
 * Turns trigger contacts into finished field work or a filled trolley. OnTriggerEnter picks the
 * job by the zone's tag; while more patches are left, a worked one is counted and removes itself,
 * and the last one runs the closing steps and sets Done instead. Loading is a chain of coroutines:
 * StartLoading starts Loaded, which adds a heap after its wait and starts the next one until Done
 * is set. Done is static and so shared by all patches and loading points; once it is set, no new
 * harvest or loading begins.
 */
#include "mission/PlowingScript.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/MissionGuide.h"
#include "mission/UIManagerObject.h"
#include "mission/ZoneProgress.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace tf {
namespace {

constexpr float kHeapSeconds = 4.f;
constexpr int kFullTrolley = 8;
// The trolley's body sits this many levels above its zone.
constexpr int kTrolleyBodyDepth = 4;

// Also false without a saved level record; the patch is then counted like an ordinary one.
bool LastPatch() {
    const PathsOfLevels* record = SavedLevelRecord();
    return record && record->ValOfPatch == 1;
}

void WorkDoneOnHud() {
    if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->WorkingDoneAfter();
}

} // namespace

void PlowingScript::OnTriggerEnter(Collider& other) {
    // A contact may still arrive before the destruction asked for in CountPatch takes effect; the
    // flag keeps it from counting the patch twice.
    if (counted_) return;
    const SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("PlowGround")) FieldWork(1, PrefsManager::GetGroundPlowPro() == 1);
    if (zone.CompareTag("SeedsGround")) FieldWork(2, PrefsManager::GetGroundSeederPro() == 1);
    if (zone.CompareTag("WaterTankGround")) {
        ShowMesh();
        SetShown(ChildAt(gameObject(), 1), false);
        FieldWork(3, PrefsManager::GetWaterTankerPro() == 1);
    }
    if (zone.CompareTag("Spray")) Spray(other);
    if (zone.CompareTag("HarvestGround") && !Done) Harvest(other);
    if (zone.CompareTag("TrollyMachine") && !Done) Load(other);
}

void PlowingScript::OnTriggerStay(Collider& other) {
    if (loading_ && other.gameObject()->CompareTag("TrollyMachine")) ReportLoading();
}

void PlowingScript::OnDisable() {
    // Hiding the point stops its routines; switching the script off does not.
    if (!gameObject()->activeInHierarchy()) loading_ = false;
}

void PlowingScript::FieldWork(int marker, bool pro) {
    worked_ = true;
    ShowMesh();
    // Tested before counting: with 3 patches left this one is counted and removed, with 1 left it
    // stays and closes the stage.
    if (!LastPatch()) {
        CountPatch();
        return;
    }
    // The last patch keeps its zone, so a machine can enter it again; this limits the closing
    // steps to one run.
    if (Done) return;
    ShowFade();
    WorkDoneOnHud();
    ShowObjectiveBox();
    Done = true;
    ShowMarker(marker, {pro ? 1 : 0, 1});
    ShowGuideStage(3);
}

void PlowingScript::Spray(Collider& zone) {
    // The search includes inactive children, since the effect's object may still be switched off.
    if (auto* effect = zone.gameObject()->GetComponentInChildren<ParticleSystem>(true))
        effect->gameObject()->SetActive(true);
    SetShown(ChildAt(gameObject(), 0), false);
    SetShown(ChildAt(gameObject(), 1), true);
    worked_ = true;
    if (!LastPatch()) {
        CountPatch();
        return;
    }
    if (Done) return;
    ShowFade();
    WorkDoneOnHud();
    ShowObjectiveBox();
    Done = true;
    ShowGuideStage(1);
    ShowFinishPoint(true);
}

void PlowingScript::Harvest(Collider& zone) {
    // Only corn looks for an Animator up the machine zone's parents; a worked patch runs it and
    // the last one stops it.
    Animator* header = Maize ? zone.gameObject()->GetComponentInParent<Animator>() : nullptr;
    if (header) header->SetEnabled(true);
    SetShown(ChildAt(gameObject(), 0), false);
    SetShown(ChildAt(gameObject(), 1), true);
    worked_ = true;
    if (!LastPatch()) {
        CountPatch();
        return;
    }
    ShowFade();
    WorkDoneOnHud();
    if (header) header->SetEnabled(false);
    ShowObjectiveBox();
    Done = true;
    ShowMarker(0, {1});
    ShowGuideStage(3);
}

void PlowingScript::Load(Collider& zone) {
    const Crop crop = Maize ? Crop::Maize : Cotton ? Crop::Cotton : Crop::Wheat;
    SetShown(ChildAt(gameObject(), static_cast<int>(crop)), true);
    // A trolley that drives in and out before the first heap must not start a second, parallel loading.
    if (AmountOfWheat == 0 && !loading_) StartLoading(crop);
    // Loaded reads this only after its wait, so setting it after StartLoading is in time. A zone
    // that enters later receives the following heaps.
    GObject = zone.gameObject();
}

void PlowingScript::ReportLoading() {
    const float whole = static_cast<float>(kFullTrolley) * kHeapSeconds;
    // With 3 heaps loaded and 1 s spent on the fourth, 5 * 4 - 1 = 19 s of 32 are left, a share of
    // about 0.41 done.
    const float left = static_cast<float>(kFullTrolley - AmountOfWheat) * kHeapSeconds -
                       static_cast<float>(Time::time() - heapStartedAt_);
    ZoneProgress::Report({"Loading…", 1.f - left / whole, left});
}

void PlowingScript::CountPatch() {
    counted_ = true;
    CountWorkPatch();
    // The object itself stays, so the worked look remains visible.
    if (auto* box = GetComponent<BoxCollider>()) engine().Destroy(box);
    engine().Destroy(this);
}

void PlowingScript::ShowMesh() {
    if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
    SetShown(workedLook, true);
}

Routine PlowingScript::WheatLoaded() { return Loaded(Crop::Wheat); }
Routine PlowingScript::MaizeLoaded() { return Loaded(Crop::Maize); }
Routine PlowingScript::CottonLoaded() { return Loaded(Crop::Cotton); }

void PlowingScript::StartLoading(Crop crop) {
    loading_ = true;
    heapStartedAt_ = Time::time();
    switch (crop) {
    case Crop::Wheat: StartCoroutine(WheatLoaded()); break;
    case Crop::Maize: StartCoroutine(MaizeLoaded()); break;
    case Crop::Cotton: StartCoroutine(CottonLoaded()); break;
    }
}

Routine PlowingScript::Loaded(Crop crop) {
    co_await WaitForSeconds{kHeapSeconds};
    bool full = AmountOfWheat > kFullTrolley;
    if (AmountOfWheat <= kFullTrolley) {
        ++AmountOfWheat;
        // The count is raised first, so the heaps are children 1 to 8 of the crop's group and
        // child 0 is passed over.
        SetShown(ChildAt(ChildAt(GObject.get(), static_cast<int>(crop)), AmountOfWheat), true);
        full = AmountOfWheat >= kFullTrolley;
    }
    if (full) TrolleyFull(crop);
    // A full trolley has set this in TrolleyFull; when another patch or point set it, loading ends
    // after the current heap.
    if (Done) {
        loading_ = false;
    } else {
        StartLoading(crop);
    }
}

void PlowingScript::TrolleyFull(Crop crop) {
    SetShown(ChildAt(gameObject(), static_cast<int>(crop)), false);
    // Must be read before Done is set below; a stage that has already ended gets no second fade.
    if (!Done) ShowFade();
    Transform* holder = GObject ? &GObject->transform() : nullptr;
    for (int i = 0; i < kTrolleyBodyDepth && holder; ++i) holder = holder->parent();
    if (Rigidbody* body = holder ? holder->gameObject()->GetComponent<Rigidbody>() : nullptr) {
        SetHeld(body, false);
    } else {
        Log::Error("The trolley zone has no rigid body four levels up");
    }
    Done = true;
    ShowObjectiveBox();
    ShowMarker(0, {1});
    ShowGuideStage(3);
}

} // namespace tf
