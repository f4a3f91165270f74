/*
 * Checks Vector3 products, lengths, angles, clamping, projections and its form of SmoothDamp.
 * Vector results are mostly compared through Near, with a tolerance of zero where an exact vector
 * is required. The SmoothDamp tests lay the scalar results along a fixed direction, which holds
 * the vector form to treating the offset as a whole and not axis by axis. Its velocity argument is
 * rewritten by the call and has to travel with the position.
 */
#include "platform/math/MathExpect.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

TEST(Vector3Test, CrossIsLeftHanded) {
    // The component formula is the usual one: (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
    // Swapping the factors flips the sign, so up x right gives back, and parallel vectors give
    // zero.
    const struct {
        Vector3 a, b, expected;
    } cases[] = {
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{2, 0, 0}, {4, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " x " + testing::PrintToString(c.b));
        EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected));
    }
}

TEST(Vector3Test, LengthsNormalizeAndTolerantEquality) {
    Vector3 v{3, 4, 0};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.f);
    EXPECT_TRUE(Near(v.normalized(), {0.6f, 0.8f, 0}));
    // A vector this short counts as having no direction, and normalising it gives zero instead of
    // blowing up rounding noise.
    EXPECT_TRUE(Near(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero()));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.f);
    // Floats near 3 are about 2.4e-7 apart, so 3.000001 is a different number from 3 and the
    // operator has to allow for it. A gap of 0.001 must still count as a difference.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
    EXPECT_TRUE(Near(2.f * Vector3(1, 2, 3), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
}

TEST(Vector3Test, AngleIsUnsignedDegrees) {
    const struct {
        Vector3 from, to;
        float degrees;
    } cases[] = {
        {Vector3::right(), Vector3::up(), 90.f}, {Vector3::right(), Vector3::left(), 180.f},
        {Vector3::right(), {5, 0, 0}, 0.f},      {{1, 0, 0}, {1, 1, 0}, 45.f},
        {{1, 0, 0}, {-1, -1, 0}, 135.f},         {{0, 0, 2}, {0, -3, -3}, 135.f},
        {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f},  {{1, 0, 0}, {-1, 1e-4f, 0}, 179.99427f},
        {Vector3::zero(), Vector3::up(), 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
        // The tolerance is fine enough to reject 0 for the row (1, 1e-4, 0). The cosine of that
        // angle is about 1 - 5e-9 and rounds to 1, so an arc cosine alone would lose it.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f);
        EXPECT_NEAR(Vector3::Angle(c.to, c.from), c.degrees, 1e-4f);
    }
}

TEST(Vector3Test, SignedAngleIsPositiveTurningRightAboutUp) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.f, 1e-4f);
    // The same pair of directions seen from the opposite side: reversing the axis flips the sign.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.f, 1e-4f);
}

TEST(Vector3Test, ClampMagnitudeOnlyShortens) {
    // A limit of 2.5 halves the vector of length 5. Zero length and an infinite limit are included
    // because scaling by limit over length would divide by zero or multiply by infinity.
    const struct {
        Vector3 v;
        float maxLength;
        Vector3 expected;
    } cases[] = {
        {{3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{3, 4, 0}, 10.f, {3, 4, 0}},
        {{3, 4, 0}, 5.f, {3, 4, 0}},
        {{3, 4, 0}, 0.f, {0, 0, 0}},
        {{3, 4, 0}, Mathf::Infinity, {3, 4, 0}},
        // A negative limit never turns the vector round.
        {{3, 4, 0}, -1.f, {0, 0, 0}},
        {{0, 0, 0}, 1.f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxLength);
        EXPECT_TRUE(Near(Vector3::ClampMagnitude(c.v, c.maxLength), c.expected));
    }
}

TEST(Vector3Test, LerpMoveTowardsAndProjections) {
    Vector3 a{0, 0, 0}, b{10, -20, 30};
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), {5, -10, 15}));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.f), a));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.f), {20, -40, 60}));
    // The target is 5 away, so a step of 2.5 goes halfway. The next line allows 6 and must stop at
    // the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 2.5f), {0, 1.5f, 2}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 6.f), {0, 3, 4}));
    // The direction need not be a unit vector: 15 / 25 * (0, 5, 0) = (0, 3, 0). With a zero
    // direction that quotient would be 0 / 0, so the next line expects zero.
    EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
    EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, -3}, {2, -1, 0}), {1, -1, -3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, -3}, {2, -1, 0}), {2, 5, 0}));
}

// The scalar hand-worked steps (0 -> 10, smoothTime 1, dt 0.1), laid along (0.6, 0, 0.8).
TEST(Vector3Test, SmoothDampFollowsTheFormulaStepByStep) {
    // Unit length, since 0.36 + 0.64 = 1, so each expected vector is the scalar result times dir.
    const Vector3 dir{0.6f, 0, 0.8f};
    Vector3 velocity;
    Vector3 p = Vector3::SmoothDamp(Vector3::zero(), dir * 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(p, dir * 0.1726341f));
    EXPECT_TRUE(Near(velocity, dir * 3.2757886f));
    p = Vector3::SmoothDamp(p, dir * 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(p, dir * 0.6105577f));
    EXPECT_TRUE(Near(velocity, dir * 5.3653956f, 2e-5f));
}

TEST(Vector3Test, SmoothDampLimitsSpeedAndConvergesWithoutOvershoot) {
    // The offset is 50 long along (0.6, -0.8, 0). Limiting each axis separately would allow (5,
    // -5, 0), which is both too long and off course.
    const Vector3 target{30, -40, 0};
    Vector3 p, velocity;
    p = Vector3::SmoothDamp(p, target, velocity, 1.f, 5.f, 0.1f);
    // The offset is limited to length 5 = maxSpeed * smoothTime: out = dir * (5 - 6k).
    EXPECT_TRUE(Near(p, Vector3{0.6f, -0.8f, 0} * 0.0863170f));
    for (int i = 0; i < 500; ++i) {
        Vector3 next = Vector3::SmoothDamp(p, target, velocity, 1.f, 5.f, 0.1f);
        EXPECT_LE(Vector3::Distance(next, p) / 0.1f, 5.f + 1e-3f) << "step " << i;
        // A positive product would mean that next lies beyond the plane through the target, square
        // to the remaining path, which is an overshoot.
        EXPECT_LE(Vector3::Dot(target - p, next - target), 0.f) << "step " << i;
        p = next;
    }
    EXPECT_TRUE(Near(p, target, 1e-3f));
}

TEST(Vector3Test, SmoothDampStopsAtTheTargetWhenItWouldOvershoot) {
    // Unchecked, this speed would end the step near z = 8.2, so the result has to be the target
    // with a velocity of exactly zero.
    Vector3 velocity{0, 0, 100};
    Vector3 p = Vector3::SmoothDamp(Vector3::zero(), {0, 0, 1}, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(p, {0, 0, 1}, 0.f));
    EXPECT_TRUE(Near(velocity, Vector3::zero(), 0.f));
    Vector3 still;
    EXPECT_TRUE(Near(Vector3::SmoothDamp({1, 2, 3}, {1, 2, 3}, still, 1.f, Mathf::Infinity, 0.1f), {1, 2, 3}, 0.f));
    EXPECT_TRUE(Near(still, Vector3::zero(), 0.f));
}

} // namespace
} // namespace tf
