/*
 * Looks the target up by tag once at start; each physics step then turns the arrow while the
 * reference still yields an object.
 */
#include "leftover/ArrowThiefPointer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tf {

void ArrowThiefPointer::Start() {
    target = engine().FindWithTag("Enemy");
    if (!target) Log::Error(gameObject()->name + ": nothing tagged Enemy to point at");
}

void ArrowThiefPointer::FixedUpdate() {
    if (SceneObject* t = target.get()) transform().LookAt(t->transform());
}

} // namespace tf
