#pragma once
// CapsuleCollider: a capsule (cylinder with round ends) along one local axis through the collider's centre.
#include "platform/physics/Collider.h"

namespace tf {

class CapsuleCollider : public Collider {
public:
    // Radius of the round ends and of the cylinder.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Full length end to end, caps included; never less than two radii.
    float height() const { return height_; }
    void SetHeight(float height);
    // Axis of the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void SetDirection(int axis);

private:
    std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const override;
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

} // namespace tf
