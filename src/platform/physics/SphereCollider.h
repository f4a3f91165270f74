#pragma once
// SphereCollider: a ball around the collider's centre.
#include "platform/physics/Collider.h"

namespace tf {

class SphereCollider : public Collider {
public:
    // Radius before scale; the largest axis of the object's scale applies.
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const override;
    float radius_ = 0.5f;
};

} // namespace tf
