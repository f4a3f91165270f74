/*
 * Answers questions about the running mission from the live scene and the HUD, storing no mission
 * state of its own. The HUD, the level guide and the level manager are reached through their
 * instance references, each checked before use, so a query made before they exist gives an empty
 * or neutral answer. ToolOn decides which machine is at work, and its result selects what Targets
 * and HasTargets look for.
 */
#include "autopilot/MissionView.h"

#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "mission/PropsTrigger.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

#include <limits>

namespace tf {
namespace {

bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }

// Tags of the work zones of the patch-working machines.
bool IsWorkZone(const SceneObject& zone) {
    for (const char* tag : {"PlowGround", "SeedsGround", "WaterTankGround", "Spray", "HarvestGround"})
        if (zone.CompareTag(tag)) return true;
    return false;
}

// The size is in the box's own units, so the scale has to be applied: 4 wide at scale 1.5 gives a
// half width of 3.
float HalfWidth(const BoxCollider& box) { return 0.5f * box.size().x * box.transform().lossyScale().x; }

} // namespace

// The panels are tested in a fixed order, so the complete panel wins if several are shown at once;
// without a HUD the run counts as still going.
RunOutcome MissionView::Outcome() const {
    const UIManagerObject* hud = UIManagerObject::instance.get();
    if (!hud) return RunOutcome::Running;
    if (Shown(hud->levelCompleteMenu)) return RunOutcome::Complete;
    if (Shown(hud->levelFailMenu)) return RunOutcome::Failed;
    if (Shown(hud->timeupsDialog)) return RunOutcome::TimeUp;
    return RunOutcome::Running;
}

std::string MissionView::FailStatement() const {
    const UIManagerObject* hud = UIManagerObject::instance.get();
    const ui::Text* text = hud ? hud->LevelfailSetment.get() : nullptr;
    return text ? text->text : std::string();
}

bool MissionView::StatementShown() const {
    const UIManagerObject* hud = UIManagerObject::instance.get();
    return hud && Shown(hud->ObjectivePanel);
}

bool MissionView::RateOfferShown() const {
    const UIManagerObject* hud = UIManagerObject::instance.get();
    return hud && Shown(hud->RateUsPanel);
}

// Takes the first shown path in the record's order, with child order as the driving order. A shown
// path without children comes back with no points, which differs from nullopt.
std::optional<GuidePath> MissionView::ActivePath() const {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    const PathsOfLevels* record = guide ? guide->CurrentRecord() : nullptr;
    if (!record) return std::nullopt;
    for (const Ref<SceneObject>& path : record->Paths) {
        if (!Shown(path)) continue;
        GuidePath shown{path->GetInstanceID(), {}};
        const Transform& t = path->transform();
        for (int i = 0; i < t.childCount(); ++i) shown.points.push_back(t.GetChild(i)->position());
        return shown;
    }
    return std::nullopt;
}

SceneObject* MissionView::ShownFinish() const {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    const PathsOfLevels* record = guide ? guide->CurrentRecord() : nullptr;
    return record && Shown(record->FinishPoint) ? record->FinishPoint.get() : nullptr;
}

// The guide's selected vehicle comes first; the level manager's player is the fallback when that
// is unset or hidden.
SceneObject* MissionView::Vehicle() const {
    if (LevelWiseTractors* guide = LevelWiseTractors::instance.get(); guide && Shown(guide->SelectedVehicle))
        return guide->SelectedVehicle.get();
    if (LevelManger* levels = LevelManger::instance.get(); levels && Shown(levels->selectPlayer))
        return levels->selectPlayer.get();
    return nullptr;
}

// The planer is tried before the patch machines. Both Done flags are static, so finished work
// rules out that kind of tool on any vehicle. Only the reach and the target half size are filled
// in; turnRadius keeps its default.
std::optional<WorkTool> MissionView::ToolOn(const SceneObject& vehicle) const {
    if (auto* planer = vehicle.GetComponentInChildren<MachinesTriggerObjects>();
        planer && !MachinesTriggerObjects::Done) {
        if (auto* box = planer->GetComponent<BoxCollider>()) return WorkTool{{HalfWidth(*box), 0.6f}, true};
    }
    for (BoxCollider* box : vehicle.GetComponentsInChildren<BoxCollider>()) {
        if (!box->isTrigger() || !IsWorkZone(*box->gameObject()) || PlowingScript::Done) continue;
        return WorkTool{{HalfWidth(*box), 2.5f}, false};
    }
    return std::nullopt;
}

std::vector<Vector3> MissionView::Targets(const WorkTool& tool) const {
    std::vector<Vector3> targets;
    if (tool.bushes) {
        for (SceneObject* bush : engine_.FindGameObjectsWithTag("Bushes"))
            targets.push_back(bush->transform().position());
        return targets;
    }
    if (PlowingScript::Done) return targets;
    for (PlowingScript* patch : engine_.FindObjectsOfType<PlowingScript>())
        targets.push_back(patch->transform().position());
    return targets;
}

// Must keep the same conditions as Targets, or the two would disagree on whether work is left.
// Without kept searches it searches the scene on each call.
bool MissionView::HasTargets(const WorkTool& tool) const {
    if (tool.bushes) return (kept_ ? kept_->bush.Get(engine_) : engine_.FindWithTag("Bushes")) != nullptr;
    if (PlowingScript::Done) return false;
    return (kept_ ? kept_->patch.Get(engine_) : engine_.FindObjectOfType<PlowingScript>()) != nullptr;
}

// Compares squared distances, which gives the same order without a square root. Height counts
// here, and on a tie the first object found stays.
SceneObject* MissionView::Nearest(std::string_view tag, const Vector3& from) const {
    SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (SceneObject* o : engine_.FindGameObjectsWithTag(tag)) {
        const float d = (o->transform().position() - from).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

bool MissionView::CarriesLoad(const SceneObject& vehicle) {
    return vehicle.GetComponentInChildren<PropsTrigger>() != nullptr;
}

} // namespace tf
