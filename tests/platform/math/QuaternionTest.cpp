/*
 * Checks how Quaternion builds, combines, interpolates and reads back rotations, with angles in
 * degrees and left-handed turns. A quaternion and its negative describe the same rotation, so
 * results are judged by SameRotation, by the angle between them or by what they do to vectors, not
 * component by component. Several tests rebuild the expected rotation by another route, such as a
 * product of single-axis turns or a basis made of cross products.
 */
#include "platform/math/Quaternion.h"
#include "platform/math/MathExpect.h"
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

// The three axes pin a rotation down completely. The fourth probe has no zero component, so an
// error in any term of the rotation can show in it.
const Vector3 kProbes[] = {Vector3::right(), Vector3::up(), Vector3::forward(), {0.3f, -0.7f, 0.2f}};

// Two rotations agree when they move every probe vector the same way.
::testing::AssertionResult RotatesAlike(const Quaternion& a, const Quaternion& b, float tol = 1e-4f) {
    for (const Vector3& p : kProbes) {
        // Near returns an assertion result, so a failure keeps its own message and only gains the
        // name of the probe.
        auto r = Near(a * p, b * p, tol);
        if (!r) return r << " for probe " << ::testing::PrintToString(p);
    }
    return ::testing::AssertionSuccess();
}

TEST(QuaternionTest, EulerTurnsZThenXThenY) {
    const struct {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        // Order: x before y leaves forward pointing down; y first would give right.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // z before y: right becomes up and stays; y first would give back.
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // z before x: right becomes up, then forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{45, 0, 0}, Vector3::forward(), {0, -0.70710678f, 0.70710678f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        // A positive x turn tips forward downwards: 45 degrees gives (0, -sin 45, cos 45), the
        // last row of the table.
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out));
    }
}

TEST(QuaternionTest, EulerIsYTimesXTimesZ) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, -120}, {80, -30, 359}, {90, 45, 10}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::PrintToString(e));
        // The axes match the Euler components: y turns about up, x about right and z about
        // forward.
        Quaternion qY = Quaternion::AngleAxis(e.y, Vector3::up());
        Quaternion qX = Quaternion::AngleAxis(e.x, Vector3::right());
        Quaternion qZ = Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), qY * qX * qZ));
        // Composition applies the right-hand factor first.
        Vector3 v{0.3f, -0.7f, 0.2f};
        // Turning v one axis at a time checks the quaternion product and the rotation of a vector
        // against each other.
        EXPECT_TRUE(Near(Quaternion::Euler(e) * v, qY * (qX * (qZ * v))));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripAwayFromGimbalLock) {
    // Angles come back wrapped into [0, 360), so -45 reads as 315 and 400 as 40. The triple (180 -
    // x, y + 180, z + 180) describes the same rotation as (x, y, z). The inputs keep x strictly
    // between -90 and 90, where the triple read back can be the one put in.
    const struct {
        Vector3 in, readBack;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, 170, -120}, {315, 170, 240}},
        {{80, -30, 359}, {80, 330, 359}},
        {{-89, 10, 10}, {271, 10, 10}},
        {{30, 400, -30}, {30, 40, 330}},
        {{0, 270, 0}, {0, 270, 0}},
        {{45, 45, 45}, {45, 45, 45}},
        {{0, 180, 0}, {0, 180, 0}},
        {{5, -0.001f, 0}, {5, 359.999f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
            // DeltaAngle compares around the circle, so a reading of 359.9999 still matches an
            // expected 0. The range itself is checked by the two lines above.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.readBack[i]), 0.f, 1e-3f) << "axis " << i << " read " << e[i];
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // With x at 90 or -90, y and z turn about the same line and cannot be told apart. The
    // read-back puts the whole turn into y and leaves z at 0: for (90, 30, 20) y is 30 - 20 = 10,
    // and for (-90, 50, 10) it is 50 + 10 = 60.
    const struct {
        Vector3 in;
        float x, y;
    } cases[] = {
        {{90, 30, 0}, 90, 30},
        {{90, 30, 20}, 90, 10},   // only y - z is defined
        {{-90, 50, 10}, 270, 60}, // only y + z is defined
        {{270, 0, 45}, 270, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, c.x), 0.f, 1e-3f) << e.x;
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, c.y), 0.f, 1e-2f) << e.y;
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0.f), 0.f, 1e-2f) << e.z;
        EXPECT_TRUE(RotatesAlike(Quaternion::Euler(e), q));
    }
    // Just off the lock the read-back angles may move a lot, but they describe the same rotation.
    for (float x : {89.99f, 89.9999f, -89.995f, 90.001f}) {
        // 90.001 lies just past the pole, so its angles may come back as x slightly below 90 with
        // y and z half a turn away. Comparing angles would then fail for a correct rotation.
        SCOPED_TRACE(x);
        Quaternion q = Quaternion::Euler(x, 37, -12);
        EXPECT_TRUE(RotatesAlike(Quaternion::Euler(q.eulerAngles()), q));
    }
}

TEST(QuaternionTest, LookRotationBuildsTheDocumentedBasis) {
    const struct {
        Vector3 forward, up;
    } cases[] = {
        {{1, 0, 0}, Vector3::up()},     {{0, 0, -1}, Vector3::up()}, {{1, 1, 1}, Vector3::up()},
        {{-3, 2, 0.5f}, Vector3::up()}, {{0, -1, 1}, Vector3::up()}, {{1, 0, 0}, {0, 1, 1}},
        {{0, 0, 1}, {1, 1, 0}},         {{2, -1, 3}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.forward) + " up " + testing::PrintToString(c.up));
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 z = c.forward.normalized();
        // Only the direction of forward is kept exactly; up just chooses the roll. Crossing up
        // with z gives the right axis, and crossing z with x gives an up that is perpendicular
        // again. For forward (0, 0, 1) and up (1, 1, 0), x is (0.707, -0.707, 0) and y is (0.707,
        // 0.707, 0).
        Vector3 x = Vector3::Cross(c.up, z).normalized();
        Vector3 y = Vector3::Cross(z, x);
        EXPECT_TRUE(Near(q * Vector3::forward(), z));
        EXPECT_TRUE(Near(q * Vector3::right(), x));
        EXPECT_TRUE(Near(q * Vector3::up(), y));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
    }
    // Without a second argument, up is +y. Looking along (0, -1, 1) is then a 45 degree tip
    // downwards, which is a positive x turn.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({1, 0, 0}), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, 0, -1}), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
}

TEST(QuaternionTest, LookRotationDegenerateCases) {
    // A zero forward has no direction to face, so the answer is the identity whatever up is.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero(), {0, 0, 1}), Quaternion::identity()));
    // Forward parallel to up: the shortest turn from +z onto forward.
    const struct {
        Vector3 forward, up;
        // Size of the expected turn. (0, 0, 2) already lies along +z and needs none, while (0, 0,
        // -1) needs a half turn. The axis of that half turn is left open, since every axis
        // perpendicular to z serves.
        float degrees;
    } cases[] = {
        {{0, 1, 0}, Vector3::up(), 90.f},
        {{0, -5, 0}, Vector3::up(), 90.f},
        {{0, 0, 2}, {0, 0, 1}, 0.f},
        {{0, 0, -1}, {0, 0, 1}, 180.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.forward) + " up " + testing::PrintToString(c.up));
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
        // Landing on forward does not rule out extra roll about it. Checking the total angle does,
        // because added roll would lengthen the turn.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.degrees, 1e-3f);
    }
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
    // Lengths play no part, so some rows are not unit vectors. For opposite directions the cross
    // product vanishes and gives no axis, and for the nearly parallel rows it is tiny, so those
    // rows exercise the weakest inputs.
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}},
        {{0, 0, 3}, {1, 1, 0}},
        {{1, 2, 3}, {-2, 0.5f, 1}},
        {{1, 0, 0}, {-1, 0, 0}},
        {{0, 1, 0}, {0, -2, 0}},
        {{1, 1, 1}, {-1, -1, -1}},
        {{0, 0, 1}, {0, 0, 1}},
        // Nearly equal and nearly opposite directions still land on to.
        {{1, 0, 0}, {1, 1e-4f, 0}},
        {{1, 0, 0}, {-1, 1e-3f, 0}},
        {{0, 0, 1}, {1e-3f, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        // The turn must be no larger than the angle between the two directions, which excludes any
        // twist about the result.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(QuaternionTest, AngleIsUnsignedShortestInDegrees) {
    const Quaternion id = Quaternion::identity();
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // A turn of 270 degrees is 90 the other way, and q against its negative is 0, because both
    // stand for one rotation.
    const struct {
        Quaternion a, b;
        float degrees;
    } cases[] = {
        {id, Quaternion::Euler(0, 90, 0), 90.f},
        {id, Quaternion::Euler(0, 270, 0), 90.f},
        {id, Quaternion::Euler(0, -90, 0), 90.f},
        {id, Quaternion::AngleAxis(180, Vector3::right()), 180.f},
        {Quaternion::Euler(10, 0, 0), Quaternion::Euler(40, 0, 0), 30.f},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0.f},
        {q, q, 0.f},
        {id, Quaternion::AngleAxis(0.05f, {1, 2, 3}), 0.05f},
        {q, q * Quaternion::AngleAxis(0.01f, Vector3::up()), 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " / " + testing::PrintToString(c.b));
        float a = Quaternion::Angle(c.a, c.b);
        // The tolerance is well below 0.01 so that a result of 0 fails on the smallest row. Half
        // of 0.01 degrees has a cosine of about 1 - 3.8e-9, which rounds to 1 in float, so an arc
        // cosine of the dot product could not see it.
        EXPECT_NEAR(a, c.degrees, 2e-3f);
        EXPECT_NEAR(Quaternion::Angle(c.b, c.a), a, 1e-4f);
    }
}

TEST(QuaternionTest, EqualityTreatsQAndMinusQAsTheSameRotation) {
    Quaternion q = Quaternion::Euler(20, 30, 40);
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // One degree on a single axis has to count as a different rotation, so the tolerance of the
    // comparison must stay below that.
    EXPECT_TRUE(q != Quaternion::Euler(20, 31, 40));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
}

TEST(QuaternionTest, LerpClampsAndNormalises) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.f), a));
    Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // A straight blend of two unit quaternions falls short of unit length: halfway between these
    // it is cos(22.5 degrees), about 0.924. Without normalising, this check would fail.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.f, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0)));
    Quaternion quarter = Quaternion::Lerp(a, b, 0.25f);
    // Only the length is checked at a quarter. A normalised blend does not turn evenly: it stands
    // at about 21.6 degrees here and not 22.5. At one half, symmetry makes it exactly 45.
    EXPECT_NEAR(Quaternion::Dot(quarter, quarter), 1.f, 1e-6f);
    // Takes the short way even when b is given as -b.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, {-b.x, -b.y, -b.z, -b.w}, 0.5f), mid));
}

TEST(QuaternionTest, SlerpClampsAndMovesAtConstantAngle) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The angle grows in proportion to t: 0.25 * 90 = 22.5 here, and 1.5 * 90 = 135 for the
    // unclamped form below.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.5f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -0.5f), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0)));
    // With b negated the dot product with a is negative. One side has to be flipped, or the path
    // would go the long way round.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, {-b.x, -b.y, -b.z, -b.w}, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Nearly equal rotations take the linear path without dividing by a vanishing sine.
    Quaternion c = Quaternion::Euler(0, 0.5f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, c, 0.5f), Quaternion::Euler(0, 0.25f, 0)));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The step covers 30 of the 90 degrees, a third of the way. A limit of 100 exceeds the whole
    // angle and must stop at b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 100.f), b));
    // The two rotations are 0 degrees apart, so a fraction formed as step over angle would be 5 /
    // 0.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 5.f), b));
}

TEST(QuaternionTest, AngleAxisFollowsTheLeftHandRule) {
    // Positive turns about +y swing forward to the right, about +x swing forward down.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // The axis has length 2, which shows that only its direction matters.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {2, 0, 0}) * Vector3::forward(), Vector3::down()));
    // A zero axis and a zero quaternion have no direction to normalise, so both fall back to the
    // identity instead of NaN.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity()));
}

} // namespace
} // namespace tf
