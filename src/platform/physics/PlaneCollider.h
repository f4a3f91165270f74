#pragma once
// PlaneCollider: flat, endless static ground through the object's origin, facing the object's up.
#include "platform/physics/Collider.h"

namespace tf {

// Always static: it never moves with a rigid body.
class PlaneCollider : public Collider {
public:
private:
    std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const override;
};

} // namespace tf
