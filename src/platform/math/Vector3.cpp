/*
 * Measures, limits, projects and eases vectors, returning new values rather than changing the
 * operands. Several methods build on one another: plane projection subtracts the projection onto
 * the normal, and the signed angle takes its size from the unsigned one. SmoothDamp alone carries
 * state between calls, in the velocity its caller passes by reference.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Mathf.h"

namespace tf {

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // The zero test matters when maxDelta is negative and current is already at the target: the
    // division below would be 0 / 0. Elsewhere a negative maxDelta moves away from the target.
    if (dist <= maxDelta || dist == 0.f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float ma = from.magnitude();
    float mb = to.magnitude();
    // A near-zero vector has no direction, so the angle reads as 0.
    if (ma * mb < 1e-15f) return 0.f;
    Vector3 a = from / ma;
    Vector3 b = to / mb;
    // atan2 keeps small and near-opposite angles exact where acos of the dot loses them.
    return std::atan2(Cross(a, b).magnitude(), Dot(a, b)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    // Only the sign of the dot counts, so axis need not be of unit length; when the cross product
    // is zero or lies across the axis, the angle stays positive.
    return Dot(axis, Cross(from, to)) < 0.f ? -a : a;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    maxLength = std::max(0.f, maxLength);
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a unit normal: (1, -1, 0) off (0, 1, 0) has dot -1 and gives (1, 1, 0).
    return direction - normal * (2.f * Dot(normal, direction));
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the offset by its length keeps its direction, which a separate limit on each axis
    // would bend.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 limitedTarget = current - change;
    Vector3 tmp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - tmp * omega) * k;
    Vector3 out = limitedTarget + (change + tmp) * k;
    // Landing past the target stops there.
    if (Dot(target - current, out - target) > 0.f) {
        out = target;
        velocity = zero();
    }
    return out;
}

} // namespace tf
