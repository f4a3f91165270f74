/*
 * Checks Matrix4x4 from its storage layout up to composition, inverses and the two projections.
 * Expected points come from quaternion and vector arithmetic or from plain geometry, so the matrix
 * code is held against a second route to the same answer. One table of translation, rotation and
 * scale rows feeds both the composition test and the inverse test, so a row added for one has to
 * suit the other.
 */
#include "platform/math/MathExpect.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

::testing::AssertionResult IsIdentity(const Matrix4x4& m, float tol = 1e-5f) {
    // Stops at the first entry further than tol from the identity and reports its position and
    // value, which a bare comparison of matrices would not show.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m(r, c) - (r == c ? 1.f : 0.f)) > tol)
                return ::testing::AssertionFailure() << "entry (" << r << ", " << c << ") is " << m(r, c);
    return ::testing::AssertionSuccess();
}

struct TrsCase {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};

// No scale here has a zero component, because InverseUndoesTheMatrix needs these matrices to be
// invertible. The -2 adds a mirroring case.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{5, -1, 2}, {30, 60, 90}, {2, 3, 4}},
    {{-10, 0.5f, 7}, {-80, 200, 15}, {0.5f, 1, -2}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
};

TEST(Matrix4x4Test, StorageIsColumnMajorWithTranslationInTheLastColumn) {
    // Entry (row, column) is stored at m[row + 4 * column], so the x translation at (0, 3) is
    // m[12].
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.f);
    EXPECT_EQ(t.m[13], 2.f);
    EXPECT_EQ(t.m[14], 3.f);
    EXPECT_EQ(t(0, 3), 1.f);
    Vector4 col = t.GetColumn(3);
    EXPECT_EQ(col.x, 1.f);
    EXPECT_EQ(col.w, 1.f);
    Vector4 row = t.GetRow(1);
    EXPECT_EQ(row.y, 1.f);
    EXPECT_EQ(row.w, 2.f);

    Matrix4x4 m;
    m.SetRow(2, {1, 2, 3, 4});
    // Row 2 and column 0 cross at (2, 0). The later write wins there, so the entry reads 7 and not
    // 1.
    m.SetColumn(0, {5, 6, 7, 8});
    EXPECT_EQ(m(2, 1), 2.f);
    EXPECT_EQ(m(2, 3), 4.f);
    EXPECT_EQ(m(2, 0), 7.f);
    EXPECT_EQ(m(3, 0), 8.f);
    EXPECT_EQ(m.transpose()(3, 2), 4.f);
    EXPECT_EQ(m.transpose().transpose(), m);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 points[] = {{1, 2, 3}, {-0.5f, 0, 4}, {0, 0, 0}};
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(testing::PrintToString(c.t) + " " + testing::PrintToString(c.euler) + " " +
                     testing::PrintToString(c.s));
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 trs = Matrix4x4::TRS(c.t, q, c.s);
        EXPECT_EQ(trs, Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.s));
        for (const Vector3& p : points) {
            Vector3 byHand = c.t + q * Vector3::Scale(p, c.s);
            EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), byHand, 1e-4f));
            EXPECT_TRUE(Near(trs.MultiplyPoint(p), byHand, 1e-4f));
            // A direction has no position, so MultiplyVector has to leave out c.t while keeping
            // rotation and scale.
            EXPECT_TRUE(Near(trs.MultiplyVector(p), q * Vector3::Scale(p, c.s), 1e-4f));
        }
    }
}

TEST(Matrix4x4Test, RotateMatchesQuaternionRotation) {
    const Vector3 angles[] = {{0, 90, 0}, {90, 0, 0}, {10, 20, 30}, {-45, 170, -120}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::PrintToString(e));
        Quaternion q = Quaternion::Euler(e);
        Matrix4x4 r = Matrix4x4::Rotate(q);
        // The images of the three axes determine a linear map completely. The fourth vector mixes
        // them, so sums across columns are exercised too.
        for (const Vector3& v : {Vector3::right(), Vector3::up(), Vector3::forward(), Vector3{0.3f, -0.7f, 0.2f}})
            EXPECT_TRUE(Near(r.MultiplyVector(v), q * v));
    }
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst) {
    // These two transforms do not commute, so a product taken in the wrong order would move p
    // somewhere else.
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(0, 90, 0), {1, 3, 1});
    Vector3 p{0.5f, -1, 2};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
}

TEST(Matrix4x4Test, InverseUndoesTheMatrix) {
    for (const auto& c : kTrsCases) {
        SCOPED_TRACE(testing::PrintToString(c.t) + " " + testing::PrintToString(c.euler));
        Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.euler), c.s);
        EXPECT_TRUE(IsIdentity(m.inverse() * m));
        EXPECT_TRUE(IsIdentity(m * m.inverse()));
    }
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.f / 9.f, 0.3f, 1000);
    EXPECT_TRUE(IsIdentity(p.inverse() * p, 1e-4f));
}

TEST(Matrix4x4Test, InverseOfASingularMatrixIsZeroNotNan) {
    // A y scale of 0 flattens space onto a plane. The determinant is then 0, and dividing by it
    // would fill the result with infinities or NaN.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 45, 0), {1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, MultiplyPointDividesAndTheOthersDoNot) {
    // A projective matrix: last row (0, 0, 1, 1) makes w = z + 1.
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    m.SetRow(3, {0, 0, 1, 1});
    Vector3 p{2, 4, 1};
    // The translated point is (3, 6, 4) and w = 1 + 1 = 2, so the division gives (1.5, 3, 2).
    // MultiplyPoint3x4 stops before the division, and MultiplyVector ignores the translation as
    // well.
    EXPECT_TRUE(Near(m.MultiplyPoint(p), {1.5f, 3, 2}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), {3, 6, 4}));
    EXPECT_TRUE(Near(m.MultiplyVector(p), {2, 4, 1}));
    Vector4 h = m * Vector4{2, 4, 1, 1};
    EXPECT_FLOAT_EQ(h.w, 2.f);
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToTheClipCube) {
    const float fov = 60, aspect = 16.f / 9.f, zNear = 0.3f, zFar = 1000;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the view height at distance 1: tan(30 degrees) is about 0.577, which puts the top edge
    // of the near plane at 0.3 * 0.577 = 0.173. The field of view is vertical, so widths also take
    // the aspect factor.
    const float halfH = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const struct {
        Vector3 camera, ndc;
        // Rows on the far plane multiply coordinates of around 1000 before dividing, so they round
        // more and get a wider tolerance.
        float tol;
    } cases[] = {
        {{0, 0, -zNear}, {0, 0, -1}, 1e-5f},
        {{0, 0, -zFar}, {0, 0, 1}, 1e-4f},
        {{0, zNear * halfH, -zNear}, {0, 1, -1}, 1e-5f},
        {{zNear * halfH * aspect, 0, -zNear}, {1, 0, -1}, 1e-5f},
        {{-zFar * halfH * aspect, -zFar * halfH, -zFar}, {-1, -1, 1}, 1e-3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.camera));
        EXPECT_TRUE(Near(p.MultiplyPoint(c.camera), c.ndc, c.tol));
    }
    // Depth grows monotonically between the planes.
    float previous = -1.f;
    // Depth follows about 1.0006 - 0.6 / d: -0.2 at 0.5, 0.4 at 1 and 0.94 at 10. Beyond that it
    // creeps towards 1, so the samples far out lie close together.
    for (float d : {0.5f, 1.f, 10.f, 100.f, 999.f}) {
        float z = p.MultiplyPoint({0, 0, -d}).z;
        EXPECT_GT(z, previous) << d;
        EXPECT_LT(z, 1.f) << d;
        previous = z;
    }
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheClipCube) {
    // The last two arguments are distances in front of a camera that looks along -z, so the box
    // spans z from -1 to -11. Its centre is (0, 0.5, -6), which has to land on the origin.
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, -1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, -11}), {1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0.5f, -6}), {0, 0, 0}));
}

} // namespace
} // namespace tf
