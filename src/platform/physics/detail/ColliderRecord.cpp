/*
 * Finds the object and pose a collider is tested with: its own object's, or else those of its
 * place in the body's compound.
 */
#include "platform/physics/detail/ColliderRecord.h"

#include "platform/physics/detail/BodyRecord.h"

namespace tf::detail {

const btCollisionObject* ColliderRecord::owner() const {
    if (object) return object.get();
    return body ? body->body.get() : nullptr;
}

btTransform ColliderRecord::worldTransform() const {
    if (object) return object->getWorldTransform();
    return body->body->getWorldTransform() * body->compound->getChildTransform(child);
}

} // namespace tf::detail
