/*
 * Builds a Bullet capsule along the chosen axis; each accepted property change asks the base class
 * to refresh the shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/Log.h"
#include "platform/physics/detail/BuiltShape.h"
#include "platform/physics/detail/ShapeSizes.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <numbers>

namespace tf {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Rejected values leave the old axis in place, since direction_ later indexes the scale.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider direction must be 0, 1 or 2");
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<detail::BuiltShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float along = std::fabs(scale[direction_]);
    // A capsule must stay round, so the larger cross scale wins: scale (1, 2, 3) along y with the
    // defaults gives radius 1.5.
    float across = detail::MaxAbs(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3], 0.f);
    float r = detail::PositiveLength(radius_ * across);
    // Bullet takes the length without the caps: here 2 * 2 - 3 = 1. A height below two radii
    // leaves a plain sphere.
    float cylinder = std::max(0.f, height_ * along - 2.f * r);
    auto built = std::make_unique<detail::BuiltShape>();
    switch (direction_) {
    case 0: built->shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case 2: built->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
    default: built->shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    built->volume = pi * r * r * cylinder + 4.f / 3.f * pi * r * r * r;
    return built;
}

} // namespace tf
