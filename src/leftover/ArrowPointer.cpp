/*
 * Start launches a coroutine that waits, looks the target up by tag and stores it; FixedUpdate
 * turns the arrow only while that reference yields an object.
 */
#include "leftover/ArrowPointer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <string>

namespace tf {

void ArrowPointer::Start() { StartCoroutine(FindTarget()); }

Routine ArrowPointer::FindTarget() {
    co_await WaitForSeconds{kFindDelay};
    const std::string tag = isInvestigatedLevel ? "Proof" : "Enemy";
    // The search runs once, so an object tagged later is not picked up.
    target = engine().FindWithTag(tag);
    if (!target) Log::Error(gameObject()->name + ": nothing tagged " + tag + " to point at");
}

void ArrowPointer::FixedUpdate() {
    if (SceneObject* t = target.get()) transform().LookAt(t->transform());
}

} // namespace tf
