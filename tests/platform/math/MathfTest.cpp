/*
 * Checks the scalar helpers of Mathf against values worked by hand: saturating addition,
 * interpolation, wrapping, angle arithmetic and the SmoothDamp spring. The simple helpers run from
 * tables of inputs and results, and a trace or streamed message names the row that failed.
 * SmoothDamp both reads and rewrites the velocity it is given, so a test that takes several steps
 * has to carry position and velocity forward together.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tf {
namespace {

// A row for a two-argument helper, with the arguments in call order. The Repeat test passes b as
// the length of the range, the DeltaAngle test as the target angle.
struct ScalarCase {
    float a, b, expected;
};

TEST(MathfTest, SaturatingAddHoldsAtBothEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Operands of opposite sign cannot overflow, so kMin + kMax has to give exactly -1. The row
    // kMax - 1 + 1 reaches the limit without needing the clamp.
    const struct {
        int a, b, expected;
    } cases[] = {
        {1, 2, 3},        {kMax, 1, kMax},  {kMax - 1, 1, kMax}, {kMax, kMax, kMax},
        {kMin, -1, kMin}, {kMin, kMax, -1}, {-5, 3, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(MathfTest, LerpClampsTAndLerpUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, 0.3f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, -0.5f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 30.f), 1.f);
    // Equal ends would make this (5 - 5) / (5 - 5), so an empty range has to yield 0 instead of
    // NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.f, 5.f, 5.f), 0.f);
}

TEST(MathfTest, SmoothStepIsClampedHermite) {
    // s = 3t^2 - 2t^3 between 10 and 20.
    const struct {
        float t, expected;
    } cases[] = {
        {-1.f, 10.f}, {0.f, 10.f}, {0.25f, 11.5625f}, {0.5f, 15.f}, {0.75f, 18.4375f}, {1.f, 20.f}, {2.f, 20.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.f, 20.f, c.t), c.expected);
    }
    // With the ends swapped the curve runs downwards: s(0.25) = 0.1875 - 0.03125 = 0.15625, and 20
    // - 10 * 0.15625 = 18.4375.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(20.f, 10.f, 0.25f), 18.4375f);
}

TEST(MathfTest, RepeatWrapsIntoHalfOpenRange) {
    const ScalarCase cases[] = {
        {370.f, 360.f, 10.f},
        {-10.f, 360.f, 350.f},
        {360.f, 360.f, 0.f},
        {720.f, 360.f, 0.f},
        {7.5f, 2.5f, 0.f},
        {-0.5f, 2.f, 1.5f},
        {0.f, 360.f, 0.f},
        // A tiny negative value rounds to length; it must read as the start of the range.
        {-1e-7f, 360.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mod " << c.b);
        float r = Mathf::Repeat(c.a, c.b);
        EXPECT_NEAR(r, c.expected, 1e-4f);
        // The tolerance above would accept a result just below zero, so the two bounds pin the
        // range [0, b) exactly.
        EXPECT_GE(r, 0.f);
        EXPECT_LT(r, c.b);
    }
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.f), 1.5f);
    // Past the length the value runs back down: 3 is 1 beyond 2, giving 2 - 1 = 1. The cycle is 4
    // long, so 5 reads as 1 on the way up.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.f, 2.f), 1.f);
}

TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
    // A half turn is equally long both ways, and the rows 0 to 180, 180 to 0 and 0 to -180 settle
    // it as +180. Results therefore lie in (-180, 180].
    const ScalarCase cases[] = {
        {0.f, 90.f, 90.f},   {0.f, 270.f, -90.f}, {350.f, 10.f, 20.f},  {10.f, 350.f, -20.f},
        {0.f, 180.f, 180.f}, {180.f, 0.f, 180.f}, {0.f, -180.f, 180.f}, {0.f, 540.f, 180.f},
        {720.f, 0.f, 0.f},   {30.f, -690.f, 0.f}, {-45.f, 45.f, 90.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f);
    }
}

TEST(MathfTest, AngleHelpersTakeTheShortWayRound) {
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0. A t of 2
    // is clamped to 1 and gives 370.
    EXPECT_NEAR(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.f, 10.f, 2.f), 370.f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f, 1e-4f);
    // Once the target is within the step, the target comes back as it was passed in, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.f, 10.f, 3.f), 10.f);
}

// Two steps worked by hand: smoothTime 1 (omega 2), dt 0.1 (x 0.2),
// k = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.8189472...
TEST(MathfTest, SmoothDampFollowsTheFormulaStepByStep) {
    float velocity = 0.f;
    float p = Mathf::SmoothDamp(0.f, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    // c = -10, tmp = -2, v = 4k, out = 10 - 12k.
    EXPECT_NEAR(p, 0.1726341f, 1e-5f);
    EXPECT_NEAR(velocity, 3.2757886f, 1e-5f);
    // Second step from the results of the first: c = -9.8273659, tmp = (3.2757886 - 19.6547318) *
    // 0.1 = -1.6378943, so v = 6.5515772k and out = 10 - 11.4652602k.
    p = Mathf::SmoothDamp(p, 10.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(p, 0.6105577f, 1e-5f);
    EXPECT_NEAR(velocity, 5.3653956f, 1e-5f);
}

TEST(MathfTest, SmoothDampLimitsTheChangeToMaxSpeed) {
    float velocity = 0.f;
    // c limited to maxSpeed * smoothTime = 5: out = 5 - 6k, v = 2k.
    float p = Mathf::SmoothDamp(0.f, 100.f, velocity, 1.f, 5.f, 0.1f);
    EXPECT_NEAR(p, 0.0863170f, 1e-5f);
    EXPECT_NEAR(velocity, 1.6378943f, 1e-5f);
    // 400 steps of 0.1 s allow 200 units at full speed, which leaves ample time for the slow
    // approach at the end.
    for (int i = 0; i < 400; ++i) {
        float next = Mathf::SmoothDamp(p, 100.f, velocity, 1.f, 5.f, 0.1f);
        EXPECT_LE((next - p) / 0.1f, 5.f + 1e-3f) << "step " << i;
        p = next;
    }
    EXPECT_NEAR(p, 100.f, 1e-3f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershootFromBothSides) {
    for (float target : {10.f, -10.f}) {
        SCOPED_TRACE(target);
        float p = 0.f, velocity = 0.f;
        for (int i = 0; i < 300; ++i) {
            float next = Mathf::SmoothDamp(p, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
            EXPECT_LE(std::fabs(target - next), std::fabs(target - p)) << "step " << i;
            // The factor folds both directions into one check: the product turns negative once
            // next has passed the target.
            EXPECT_GE((target - next) * (target > 0.f ? 1.f : -1.f), 0.f) << "step " << i;
            p = next;
        }
        EXPECT_NEAR(p, target, 1e-4f);
    }
}

TEST(MathfTest, SmoothDampStopsAtTheTargetWhenItWouldOvershoot) {
    for (float dir : {1.f, -1.f}) {
        SCOPED_TRACE(dir);
        // Left alone, this speed would carry the step to 1 + 8.8k, about 8.2. The result has to be
        // the target itself with the velocity cleared, hence the exact comparisons.
        float velocity = 100.f * dir;
        float p = Mathf::SmoothDamp(0.f, dir, velocity, 1.f, Mathf::Infinity, 0.1f);
        EXPECT_EQ(p, dir);
        EXPECT_EQ(velocity, 0.f);
    }
    // Moving away from the target is not an overshoot.
    float velocity = -100.f;
    float p = Mathf::SmoothDamp(0.f, 1.f, velocity, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_LT(p, 0.f);
    EXPECT_LT(velocity, 0.f);
}

TEST(MathfTest, SmoothDampAtTheTargetTreatsBothDirectionsAlike) {
    // Here target minus start is zero and has no sign, so an overshoot test that leans on that
    // sign could stop one direction and let the other through.
    float up = 5.f, down = -5.f;
    float pUp = Mathf::SmoothDamp(1.f, 1.f, up, 1.f, Mathf::Infinity, 0.1f);
    float pDown = Mathf::SmoothDamp(1.f, 1.f, down, 1.f, Mathf::Infinity, 0.1f);
    EXPECT_GT(pUp, 1.f);
    EXPECT_NEAR(pDown - 1.f, -(pUp - 1.f), 1e-6f);
    EXPECT_NEAR(down, -up, 1e-6f);
    float still = 0.f;
    EXPECT_EQ(Mathf::SmoothDamp(1.f, 1.f, still, 1.f, Mathf::Infinity, 0.1f), 1.f);
    EXPECT_EQ(still, 0.f);
}

TEST(MathfTest, SmoothDampWithZeroStepOrTinySmoothTime) {
    float velocity = 2.f;
    EXPECT_EQ(Mathf::SmoothDamp(3.f, 10.f, velocity, 1.f, Mathf::Infinity, 0.f), 3.f);
    EXPECT_EQ(velocity, 2.f);
    // smoothTime is floored at 0.0001, so a zero smoothTime reaches the target without dividing by zero.
    velocity = 0.f;
    float p = Mathf::SmoothDamp(0.f, 10.f, velocity, 0.f, Mathf::Infinity, 0.02f);
    // The floor makes omega 20000 and x 400, so k is about 6.6e-8 and the remaining distance about
    // 0.0003.
    EXPECT_NEAR(p, 10.f, 1e-3f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(MathfTest, SmoothDampAngleGoesThroughZero) {
    float velocity = 0.f;
    // A plain SmoothDamp from 350 to 10 would fall with negative velocity. Rising shows that the
    // target is treated as 370.
    float a = Mathf::SmoothDampAngle(350.f, 10.f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    EXPECT_GT(a, 350.f);
    EXPECT_GT(velocity, 0.f);
}

} // namespace
} // namespace tf
