/*
 * Builds a Bullet box from the size and the object's scale; changing the size asks the base class
 * to refresh the shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/detail/BuiltShape.h"
#include "platform/physics/detail/ShapeSizes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace tf {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<detail::BuiltShape> BoxCollider::BuildShape(const Vector3& scale) const {
    Vector3 half = detail::PositiveExtent(Vector3::Scale(size_, scale) * 0.5f);
    auto built = std::make_unique<detail::BuiltShape>();
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The rounding margin lies inside the box; keep it small against thin boxes.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    built->shape = std::move(box);
    // The product of the half extents is an eighth of the box: a unit cube gives 8 * 0.125 = 1.
    built->volume = 8.f * half.x * half.y * half.z;
    return built;
}

} // namespace tf
