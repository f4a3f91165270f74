#include "mission/MachinesTriggerObjects.h"

#include "core/PrefsManager.h"
#include "mission/MissionGuide.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

// The planning stage ends once the bush group holds fewer children than this (the bush just hit included).
constexpr int kBushesLeftToFinish = 200;

Ref<MachinesTriggerObjects>& WorkingPlaner() {
    static Ref<MachinesTriggerObjects> planer;
    return planer;
}

} // namespace

MachinesTriggerObjects* MachinesTriggerObjects::Working() {
    MachinesTriggerObjects* planer = WorkingPlaner().get();
    return planer && planer->isActiveAndEnabled() ? planer : nullptr;
}

void MachinesTriggerObjects::OnEnable() { WorkingPlaner() = this; }

void MachinesTriggerObjects::OnTriggerEnter(Collider& other) {
    SceneObject& body = *other.gameObject();
    if (body.CompareTag("Bushes")) ClearBush(body);
    if (body.CompareTag("Player") && CameDisInc) {
        if (VehicleFollowCamera* cam = followCam.get()) {
            cam->distance = Mathf::SmoothStep(cam->distance, cam->distance + addDistance, 1.f);
            cam->height = Mathf::SmoothStep(cam->height, cam->height + addHeight, 1.f);
        }
        ShowMesh(false);
        CameDisInc = false;
    }
}

void MachinesTriggerObjects::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag("player") && !CameDisInc) {
        CameDisInc = true;
        ShowMesh(true);
    }
}

void MachinesTriggerObjects::ClearBush(SceneObject& bush) {
    CountWorkPatch();
    // Hidden at once so a second collider of the planner meeting it in the same step does not count it again;
    // it stays a child of the group until it is removed after the step.
    bush.SetActive(false);
    engine().Destroy(&bush);
    Transform* group = bush.transform().parent();
    if (!group || group->childCount() >= kBushesLeftToFinish) return;
    Log::Info("Show Objective Statement To Go Back");
    ShowFade();
    ShowObjectiveBox();
    Done = true;
    ShowMarker(0, {PrefsManager::GetGroundPlannerPro() == 1 ? 1 : 0, 1});
    ShowGuideStage(3);
    group->gameObject()->SetActive(false);
}

void MachinesTriggerObjects::ShowMesh(bool shown) {
    if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(shown);
}

} // namespace tf
