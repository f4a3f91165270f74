/*
 * Builds, combines and applies transforms held as sixteen floats in column-major order. The
 * builders start from the identity that a new matrix holds, or from zero, and write just the
 * elements they need; TRS chains them through the matrix product. Points and directions then go
 * through the Multiply methods, which differ in whether the translation and the divide by w take
 * part. Inversion is handed to glm, whose matrices share the same memory layout.
 */
#include "platform/math/Matrix4x4.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace tf {

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 r;
    std::memset(r.m, 0, sizeof r.m);
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& qIn) {
    // Normalising first keeps the matrix a pure rotation when the quaternion has drifted from unit
    // length; a zero quaternion gives the identity.
    Quaternion q = qIn.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = 1.f - 2.f * (yy + zz);
    r(0, 1) = 2.f * (xy - wz);
    r(0, 2) = 2.f * (xz + wy);
    r(1, 0) = 2.f * (xy + wz);
    r(1, 1) = 1.f - 2.f * (xx + zz);
    r(1, 2) = 2.f * (yz - wx);
    r(2, 0) = 2.f * (xz - wy);
    r(2, 1) = 2.f * (yz + wx);
    r(2, 2) = 1.f - 2.f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    // Read right to left on a point: scale, then rotate, then translate, so the scale acts along
    // the local axes and the translation stays unscaled.
    return Translate(t) * Rotate(q) * Scale(s);
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    Matrix4x4 r = zero();
    float f = 1.f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide shrinks things with distance: a point at z = -zNear
    // comes out at depth -1 and one at z = -zFar at 1.
    r(3, 2) = -1.f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.f / (right - left);
    r(1, 1) = 2.f / (top - bottom);
    r(2, 2) = -2.f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    (*this)(row, 0) = v.x;
    (*this)(row, 1) = v.y;
    (*this)(row, 2) = v.z;
    (*this)(row, 3) = v.w;
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Column by column, so a column's four rows are worked side by side; each element still sums its
    // products in the order k = 0..3 from zero, as the row-by-column formula reads.
    Matrix4x4 r = zero();
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 4; ++k) {
            const float b = o.m[col * 4 + k];
            for (int row = 0; row < 4; ++row) r.m[col * 4 + row] += m[k * 4 + row] * b;
        }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {Vector4::Dot(GetRow(0), v), Vector4::Dot(GetRow(1), v), Vector4::Dot(GetRow(2), v),
            Vector4::Dot(GetRow(3), v)};
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = glm::make_mat4(m);
    float det = glm::determinant(g);
    // A determinant can be nonzero yet so small that its reciprocal overflows; such a matrix
    // counts as singular too.
    if (det == 0.f || !std::isfinite(1.f / det)) return zero();
    glm::mat4 inv = glm::inverse(g);
    Matrix4x4 r;
    std::memcpy(r.m, glm::value_ptr(inv), sizeof r.m);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.f};
    // With w at 0 there is no finite point, so x, y and z are returned undivided.
    float w = v.w != 0.f ? 1.f / v.w : 1.f;
    return {v.x * w, v.y * w, v.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the translation column, so a direction turns and scales but does not shift; the
// result is not renormalised.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    // The tolerance is absolute and per element, so two matrices of very small values can compare
    // equal.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(m[i] - o.m[i]) > 1e-5f) return false;
    return true;
}

} // namespace tf
