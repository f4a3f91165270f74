/*
 * Pair of floats whose operators work per component and return new values, with Distance built on
 * subtraction and magnitude. Equality is exact, unlike Vector3, which allows a small distance, so
 * positions differing in the last bit are unequal.
 */
#pragma once
// 2D vector for screen positions and UI.
#include <cmath>

namespace tf {

struct Vector2 {
    float x = 0.f, y = 0.f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
};

} // namespace tf
