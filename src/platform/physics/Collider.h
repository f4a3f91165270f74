#pragma once
// Collider: the shape of an object for contacts, trigger zones and casts; base of the concrete shapes.
#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace tf {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct BuiltShape;
struct ColliderRecord;
} // namespace detail

// A collider joins the simulation while it is enabled on an active object. With a Rigidbody on its object
// or an ancestor it moves with that body; otherwise it is static (scripts may still move its object).
class Collider : public Behaviour {
public:
    // A trigger reports overlaps (trigger messages) and lets bodies pass through.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's (scaled) local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The rigid body this collider moves with, nullptr while it is static or not simulated.
    Rigidbody* attachedRigidbody() const;
    // World box around the shape as last simulated; a point at the object's position while not simulated.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a property that shapes the collider changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // The simulation shape for the object's world scale.
    virtual std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const = 0;

    detail::ColliderRecord* record_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    bool trigger_ = false;
    Vector3 center_;
};

} // namespace tf
