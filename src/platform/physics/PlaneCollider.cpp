/*
 * Builds a static Bullet plane through the local origin with +y as its normal; scale is ignored,
 * as it cannot change an endless plane.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/physics/detail/BuiltShape.h"

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace tf {

std::unique_ptr<detail::BuiltShape> PlaneCollider::BuildShape(const Vector3&) const {
    auto built = std::make_unique<detail::BuiltShape>();
    built->shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    built->staticOnly = true;
    return built;
}

} // namespace tf
