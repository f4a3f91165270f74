/*
 * The camera is found by tag once at the start; each trigger then gives its navigation agent the
 * next destination, or hides it at the last stop.
 */
#include "camera/CamWayPointController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace tf {

void CamWayPointController::Start() { cinematicCam = engine().FindWithTag(kCinematicTag); }

void CamWayPointController::OnTriggerEnter(Collider& other) {
    // Other colliders are ignored, and the object acted on is the one found at the start.
    if (!other.CompareTag(kCinematicTag)) return;
    SceneObject* cam = cinematicCam.get();
    if (!cam) {
        Log::Error("No fly-by camera tagged " + std::string(kCinematicTag));
        return;
    }
    // Tested before the lookups below, so the last stop needs neither a next stop nor an agent.
    if (isLastDestination) {
        cam->SetActive(false);
        return;
    }
    SceneObject* next = nextDestinationPoint.get();
    auto* agent = cam->GetComponent<NavMeshAgent>();
    if (!next || !agent) {
        Log::Error("Fly-by stop " + gameObject()->name + " has no next stop or the camera no navigation agent");
        return;
    }
    agent->SetDestination(next->transform().position());
}

} // namespace tf
