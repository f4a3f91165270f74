/*
 * Value type for positions, directions and scales, with the short operations inline and the longer
 * ones defined out of line. Arithmetic works per component, while length, distance, unit vectors
 * and equality rest on the sum of squared components. A threshold of 1e-5 appears twice: vectors
 * closer than that compare equal, and a vector no longer than that has no direction and normalises
 * to zero, which callers can test for.
 */
#pragma once
// 3D vector of the engine: left-handed, y up, z forward, metres.
#include "platform/math/Vector2.h"

#include <cmath>

namespace tf {

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // A zero s is not special-cased and yields infinities or NaN, which is why normalized() tests
    // the length before dividing.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Equal within 1e-5 in distance, as the engine compares vectors.
    bool operator==(const Vector3& o) const { return SqrDistance(*this, o) < 1e-10f; }
    // Nearness is not transitive: a can equal b and b equal c while a differs from c, so do not
    // rely on it for grouping or hashing.
    bool operator!=(const Vector3& o) const { return !(*this == o); }
    // Index 0 is x and 1 is y; any other value, negative ones included, gives z, as no range is
    // checked.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when comparing lengths, provided the limit is squared too: longer than
    // 3 means above 9.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector, or zero for a vector shorter than 1e-5.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // A t outside [0, 1] extrapolates: from 0 to 10 at t = 1.5 an axis reads 15. At t = 1 rounding
    // can miss b slightly.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    // Unsigned angle in degrees, in [0, 180].
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by the side of axis the rotation from -> to turns.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Scales the vector down so its length is at most maxLength.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // A near-zero onNormal gives the zero vector, so ProjectOnPlane then returns v unchanged;
    // neither needs a unit normal.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Taken per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
    // 0).
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // Critically damped spring towards target; velocity is carried between calls.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

// Lets the scalar stand on the left, with the same result as the member operator.
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

} // namespace tf
