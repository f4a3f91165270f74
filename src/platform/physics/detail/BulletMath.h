#pragma once
// Conversions between the engine's math types and the simulation's; both are y up, so triples map one to one.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <LinearMath/btTransform.h>

namespace tf::detail {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const Vector3& p, const Quaternion& q) { return btTransform(ToBullet(q), ToBullet(p)); }
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

} // namespace tf::detail
