/*
 * Builds a Bullet sphere and its volume from the stored radius and the object's scale; SetRadius
 * reports the change.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/detail/BuiltShape.h"
#include "platform/physics/detail/ShapeSizes.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <numbers>

namespace tf {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<detail::BuiltShape> SphereCollider::BuildShape(const Vector3& scale) const {
    // The largest absolute scale keeps it a sphere: radius 0.5 under scale (1, -3, 2) gives 1.5.
    float r = detail::PositiveLength(radius_ * detail::MaxAbs(scale.x, scale.y, scale.z));
    auto built = std::make_unique<detail::BuiltShape>();
    built->shape = std::make_unique<btSphereShape>(r);
    built->volume = 4.f / 3.f * std::numbers::pi_v<float> * r * r * r;
    return built;
}

} // namespace tf
