/*
 * Reacts only when the entering collider's own object is tagged Police; agent and animator are
 * looked up separately, so a body lacking one still gets the other change.
 */
#include "leftover/PoliceManReached.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

namespace tf {

void PoliceManReached::OnTriggerEnter(Collider& other) {
    SceneObject* body = other.gameObject();
    if (!body->CompareTag("Police")) return;
    if (auto* agent = body->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* animator = body->GetComponent<Animator>()) animator->SetInteger("val", 1);
}

} // namespace tf
