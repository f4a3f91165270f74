#pragma once
// Frames between Transforms and the simulation: collider shapes, body centres of mass, exact change checks.
#include "platform/physics/Collider.h"
#include "platform/physics/detail/BuiltShape.h"
#include "platform/physics/detail/BulletMath.h"

#include <cstring>

namespace tf::detail {

// World frame of a collider's shape for its object's pose and scale.
inline btTransform ShapeFrame(const Collider& c, const BuiltShape& built, const Vector3& position,
                              const Quaternion& rotation, const Vector3& scale) {
    return ToBullet(position + rotation * Vector3::Scale(scale, c.center()), rotation) * built.offset;
}
// World frame of a body (its origin is the centre of mass) for its object's pose.
inline btTransform BodyFrame(const Vector3& position, const Quaternion& rotation, const Vector3& centerOfMass) {
    return ToBullet(position + rotation * centerOfMass, rotation);
}
// Bit-exact comparison: any change a script made counts, however small.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace tf::detail
