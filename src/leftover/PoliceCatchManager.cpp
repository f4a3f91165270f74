/*
 * Start finds both objects by tag and launches a coroutine that measures, steers and tests for a
 * catch on each pass. The catch depends on the distance to Enemy, although the agent is steered to
 * PlayerPoint.
 */
#include "leftover/PoliceCatchManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"

namespace tf {

void PoliceCatchManager::Start() {
    Enemy = engine().FindWithTag("Enemy");
    PlayerPoint = engine().FindWithTag("PlayerPoint");
    StartCoroutine(MoveTowardsEnemy());
}

Routine PoliceCatchManager::MoveTowardsEnemy() {
    while (!isCaught && distance >= 0.f) {
        // The references are resolved anew after each wait; if one is empty, the chase ends for
        // good.
        SceneObject* enemy = Enemy.get();
        SceneObject* point = PlayerPoint.get();
        NavMeshAgent* agent = GetComponent<NavMeshAgent>();
        if (!enemy || !point || !agent) {
            Log::Error(gameObject()->name + ": the chase needs an Enemy, a PlayerPoint and its own navigation agent");
            co_return;
        }
        distance = Vector3::Distance(transform().position(), enemy->transform().position());
        // A disabled agent gets no new destination, but the distance check goes on.
        if (agent->enabled()) agent->SetDestination(point->transform().position());
        if (distance <= kCatchDistance) isCaught = true;
        co_await WaitForSeconds{kChaseInterval};
    }
}

} // namespace tf
