/*
 * Plain four-float value that starts as opaque white. The named colours are compile-time
 * constants, and equality is exact per component, so results of arithmetic that differ by rounding
 * compare unequal.
 */
#pragma once
// RGBA colour, components 0..1.
namespace tf {

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

} // namespace tf
