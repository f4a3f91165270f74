/*
 * Builds boxes, lathed shapes, prisms and ready-made meshes into one shared set of vertex and
 * index lists. Each shape works in its own space, passes points and normals through its Placement,
 * and adds vertices with Add. Box, Lathe and Prism form triangles through Quad and Tri, which
 * settle the winding from the vertex normals, so those normals must point outward before any
 * triangle is made. Append copies its triangles with their winding unchanged. MoveInto ends the
 * run by giving the lists to a mesh.
 */
#include "platform/render/detail/ShapeGeometry.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tf::detail {
namespace {

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

// Below this a joint of two profile segments is smoothed (cosine of about 40 degrees).
constexpr float kSmoothCos = 0.76f;

float Dot2(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
// A vector too short to have a direction gives zero, which avoids a division by nearly nothing.
Vector2 Unit2(const Vector2& v) {
    const float m = v.magnitude();
    return m > 1e-9f ? v / m : Vector2{};
}

} // namespace

// The three vertex lists grow together, so one index is good for all of them.
std::uint32_t ShapeGeometry::Add(const Vector3& p, const Vector3& n, const Color& c) {
    positions_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(c);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void ShapeGeometry::Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The cross product's length is twice the area, so this drops triangles below about 5e-8
    // square units.
    if (face.sqrMagnitude() < 1e-14f) return;
    // For points (0,0,0), (1,0,0), (0,1,0) the face is (0,0,1). With vertex normals of (0,0,-1)
    // the dot product is -3, so b and c are swapped.
    if (Vector3::Dot(face, normals_[a] + normals_[b] + normals_[c]) < 0.f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
}

// Corners must run around the rim, since the split is along a-c. If two neighbouring corners
// coincide, one half has no area and is dropped, leaving a single triangle.
void ShapeGeometry::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
}

void ShapeGeometry::Box(const Vector3& size, float bevel, const Color& color, const Placement& at) {
    const Vector3 half = size * 0.5f;
    // Staying under the smallest half-size keeps the inner box from collapsing. A size of (2, 1,
    // 4) with bevel 1 gives r = 0.475.
    const float r = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * 0.95f);
    const Vector3 inner = half - Vector3::one() * r;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.f, 1.f}) {
            // Grid lines across a face: a half-size of 1 with r = 0.1 gives -1, -0.9, 0.9, 1, so
            // the outer strips carry the bevel.
            auto steps = [&](int i) {
                const float h = Axis(half, i);
                return r > 0.f ? std::vector<float>{-h, -h + r, h - r, h} : std::vector<float>{-h, h};
            };
            const std::vector<float> us = steps(u), vs = steps(v);
            const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
            for (float gv : vs) {
                for (float gu : us) {
                    Vector3 p;
                    SetAxis(p, axis, side * Axis(half, axis));
                    SetAxis(p, u, gu);
                    SetAxis(p, v, gv);
                    // The nearest point of the inner box. Moving out from it by r rounds edges and
                    // corners but leaves the middle of the face flat. Adjoining faces meet at the
                    // same points with the same normals, so the bevel shades smoothly.
                    const Vector3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                                       std::clamp(p.z, -inner.z, inner.z)};
                    Vector3 n;
                    SetAxis(n, axis, side);
                    Vector3 local = p;
                    if (r > 0.f) {
                        n = (p - core).normalized();
                        local = core + n * r;
                    }
                    Add(at.Point(local), at.Normal(n), color);
                }
            }
            const std::uint32_t stride = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (std::uint32_t i = 0; i + 1 < stride; ++i) {
                    // A bevelled face has 16 vertices and 9 quads, a plain one 4 vertices and 1
                    // quad.
                    const std::uint32_t a = first + j * stride + i;
                    Quad(a, a + 1, a + 1 + stride, a + stride);
                }
        }
    }
}

// Turns the profile around the y axis, with x as the radius and y as the height. Equal first and
// last points make a closed ring, whose joints wrap around.
void ShapeGeometry::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color, const Placement& at) {
    const size_t count = profile.size();
    if (count < 2 || segments < 3) return;
    const bool ring = profile.front() == profile.back();
    const size_t spans = count - 1;
    std::vector<Vector2> along(spans);
    for (size_t k = 0; k < spans; ++k) {
        const Vector2 t = profile[k + 1] - profile[k];
        // The span turned a quarter: going up, (0, 1), gives (1, 0), away from the axis. An outer
        // wall must therefore be listed from bottom to top.
        along[k] = Unit2({t.y, -t.x});
    }
    // The normal at a point for the span on one side: shared with the neighbouring span where the joint is gentle.
    auto jointNormal = [&](size_t span, bool atStart) {
        const Vector2 own = along[span];
        std::ptrdiff_t other = atStart ? static_cast<std::ptrdiff_t>(span) - 1 : static_cast<std::ptrdiff_t>(span) + 1;
        // In a ring of 4 spans, the one before span 0 is (-1 + 4) % 4 = 3. An open profile keeps
        // its own normal at both ends.
        if (ring) other = (other + static_cast<std::ptrdiff_t>(spans)) % static_cast<std::ptrdiff_t>(spans);
        if (other < 0 || other >= static_cast<std::ptrdiff_t>(spans)) return own;
        const Vector2 next = along[static_cast<size_t>(other)];
        // A 90 degree turn has a dot product of 0 and stays sharp; a 30 degree turn has 0.87 and
        // shares the averaged normal.
        if (Dot2(own, next) < kSmoothCos) return own;
        return Unit2(own + next);
    };
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    // Every span gets two rows of its own, because a sharp joint needs two normals at one point.
    for (size_t k = 0; k < spans; ++k) {
        const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
        for (int end = 0; end < 2; ++end) {
            const Vector2 p = profile[k + static_cast<size_t>(end)];
            const Vector2 n = jointNormal(k, end == 0);
            for (int i = 0; i <= segments; ++i) {
                // The last column repeats the first; the modulo gives it exactly the same angle,
                // so the seam has no gap.
                const float phi = Mathf::PI * 2.f * static_cast<float>(i % segments) / static_cast<float>(segments);
                const float c = std::cos(phi), s = std::sin(phi);
                Add(at.Point({p.x * c, p.y, p.x * s}), at.Normal({n.x * c, n.y, n.x * s}), color);
            }
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t a = first + i;
            Quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

void ShapeGeometry::Prism(float width, float height, float depth, const Color& color, const Placement& at) {
    const float w = width * 0.5f, h = height * 0.5f, d = depth * 0.5f;
    const std::array<Vector2, 3> corner{Vector2{-w, -h}, Vector2{w, -h}, Vector2{0.f, h}};
    // Flat faces: each gets its own vertices with its outward normal (away from the prism's middle).
    auto face = [&](std::initializer_list<Vector3> points) {
        std::vector<Vector3> ps(points);
        Vector3 n = Vector3::Cross(ps[1] - ps[0], ps[2] - ps[0]).normalized();
        Vector3 mid = Vector3::zero();
        for (const Vector3& p : ps) mid += p;
        mid = mid * (1.f / static_cast<float>(ps.size()));
        // The middle of the section is at (-h - h + h) / 3 = -h / 3 in height; a normal pointing
        // towards it is turned around.
        if (Vector3::Dot(n, mid - Vector3{0.f, -h / 3.f, 0.f}) < 0.f) n = n * -1.f;
        std::vector<std::uint32_t> ids;
        for (const Vector3& p : ps) ids.push_back(Add(at.Point(p), at.Normal(n), color));
        if (ids.size() == 3) Tri(ids[0], ids[1], ids[2]);
        else Quad(ids[0], ids[1], ids[2], ids[3]);
    };
    face({{corner[0].x, corner[0].y, -d}, {corner[1].x, corner[1].y, -d}, {corner[2].x, corner[2].y, -d}});
    face({{corner[0].x, corner[0].y, d}, {corner[1].x, corner[1].y, d}, {corner[2].x, corner[2].y, d}});
    for (size_t i = 0; i < 3; ++i) {
        // The modulo closes the outline: side 2 runs from the top corner back to the first.
        const Vector2 a = corner[i], b = corner[(i + 1) % 3];
        face({{a.x, a.y, -d}, {b.x, b.y, -d}, {b.x, b.y, d}, {a.x, a.y, d}});
    }
}

void ShapeGeometry::Append(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                           const std::vector<std::uint32_t>& triangles, const Color& color, const Placement& at) {
    const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
    // Without normals every vertex gets an unplaced up vector; otherwise there must be one normal
    // per vertex.
    for (size_t i = 0; i < vertices.size(); ++i)
        Add(at.Point(vertices[i]), normals.empty() ? Vector3::up() : at.Normal(normals[i]), color);
    // Incoming indices count from this shape's first vertex: with 24 vertices already here, index
    // 2 becomes 26.
    for (std::uint32_t i : triangles) triangles_.push_back(first + i);
}

void ShapeGeometry::MoveInto(Mesh& mesh) {
    mesh.SetVertices(std::move(positions_));
    mesh.SetNormals(std::move(normals_));
    mesh.SetColors(std::move(colors_));
    mesh.SetTriangles(std::move(triangles_));
    // A moved-from vector is valid but its contents are unspecified, so clearing is what makes the
    // object empty for reuse.
    positions_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
}

} // namespace tf::detail
