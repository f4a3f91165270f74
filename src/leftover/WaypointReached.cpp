/*
 * Start keeps the tagged enemy, and a body with the same tag entering the zone makes that enemy's
 * agent head for the next point.
 */
#include "leftover/WaypointReached.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace tf {

void WaypointReached::Start() { Enemy = engine().FindWithTag("Enemy"); }

void WaypointReached::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Enemy")) return;
    SceneObject* enemy = Enemy.get();
    // The agent comes from the object found at start, so the entering body needs the tag but no
    // agent of its own.
    NavMeshAgent* agent = enemy ? enemy->GetComponent<NavMeshAgent>() : nullptr;
    SceneObject* next = nextDestination.get();
    if (!agent || !next) {
        Log::Error(gameObject()->name + ": no enemy agent or next destination to send it to");
        return;
    }
    agent->SetDestination(next->transform().position());
}

} // namespace tf
