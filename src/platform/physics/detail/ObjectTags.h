#pragma once
// What a simulation object stands for: tags on Bullet objects pointing back to our records.
#include "platform/physics/detail/BodyRecord.h"
#include "platform/physics/detail/ColliderRecord.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace tf::detail {

enum class ObjectKind : int { Collider = 1, Body = 2 };

// Category bits kept on each object for the pair rules.
enum ObjectFlag : int {
    kTriggerFlag = 1, // a trigger collider's object
    kDynamicFlag = 2, // a body moved by the solver (not kinematic)
    kHasBodyFlag = 4, // a body, or a trigger following one
};

inline void TagObject(btCollisionObject& o, ObjectKind kind, void* record, int flags) {
    o.setUserIndex(static_cast<int>(kind));
    o.setUserPointer(record);
    o.setUserIndex2(flags);
}
inline int FlagsOf(const btCollisionObject* o) { return o->getUserIndex2(); }
inline ColliderRecord* ColliderOf(const btCollisionObject* o) {
    return o->getUserIndex() == static_cast<int>(ObjectKind::Collider)
               ? static_cast<ColliderRecord*>(o->getUserPointer())
               : nullptr;
}
inline BodyRecord* BodyRecordOf(const btCollisionObject* o) {
    return o->getUserIndex() == static_cast<int>(ObjectKind::Body) ? static_cast<BodyRecord*>(o->getUserPointer())
                                                                   : nullptr;
}
// The body an object moves with: itself, the body a trigger follows, or nullptr.
inline BodyRecord* MovingBodyOf(const btCollisionObject* o) {
    if (BodyRecord* b = BodyRecordOf(o)) return b;
    ColliderRecord* c = ColliderOf(o);
    return c ? c->body : nullptr;
}
// The collider a contact or hit on o means; index is the compound child for a body.
inline ColliderRecord* HitCollider(const btCollisionObject* o, int index) {
    if (ColliderRecord* c = ColliderOf(o)) return c;
    BodyRecord* b = BodyRecordOf(o);
    if (!b || b->children.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(b->children.size())) return b->children[static_cast<size_t>(index)];
    return b->children.size() == 1 ? b->children.front() : nullptr;
}

} // namespace tf::detail
