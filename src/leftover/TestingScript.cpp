/*
 * Sets a single destination from the enemy's position at start; nothing updates it, so an enemy
 * that moves away later is not followed.
 */
#include "leftover/TestingScript.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"

namespace tf {

void TestingScript::Start() {
    SceneObject* enemy = engine().FindWithTag("Enemy");
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    if (!enemy || !agent) {
        Log::Error(gameObject()->name + ": no Enemy to head for, or no navigation agent");
        return;
    }
    agent->SetDestination(enemy->transform().position());
}

} // namespace tf
