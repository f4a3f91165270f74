/*
 * Logs a fixed line for a trigger entry and, for a collision, the other object's name, left blank
 * when the collision carries no object.
 */
#include "mission/CollectionCheck.h"

#include "platform/engine/Log.h"
#include "platform/physics/Collision.h"

namespace tf {

void CollectionCheck::OnTriggerEnter(Collider&) { Log::Info("Trigger Other Object"); }

void CollectionCheck::OnCollisionEnter(Collision& collision) {
    Log::Info("Collision Other Object " + (collision.gameObject ? collision.gameObject->name : std::string()));
}

} // namespace tf
