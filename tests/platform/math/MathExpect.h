/*
 * Compares vectors and rotations within a tolerance and reports both values when they differ. The
 * comparisons return an assertion result for use inside EXPECT_TRUE, and build their messages with
 * the printing hooks defined here.
 */
#pragma once
// Tolerant comparisons of math values with readable failure messages.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace tf {

// gtest's printing hooks, found by argument-dependent lookup.
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

// The tolerance applies to each component, not to the distance, and is inclusive. A NaN component
// fails, as every comparison with it is false.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tol << " of "
                                         << ::testing::PrintToString(expected);
}

// Same rotation: q and -q both match.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tol = 1e-5f) {
    // A negative dot product means opposite signs, so expected is flipped first: for w = -1
    // against w = 1 the sign is -1 and the difference |-1 + 1| is 0.
    float sign = Quaternion::Dot(actual, expected) < 0.f ? -1.f : 1.f;
    if (std::fabs(actual.x - sign * expected.x) <= tol && std::fabs(actual.y - sign * expected.y) <= tol &&
        std::fabs(actual.z - sign * expected.z) <= tol && std::fabs(actual.w - sign * expected.w) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not the rotation "
                                         << ::testing::PrintToString(expected);
}

} // namespace tf
