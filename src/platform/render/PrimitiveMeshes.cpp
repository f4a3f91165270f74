/*
 * Generates meshes in code. A shape function fills a local Builder with vertices and triangles,
 * directly or through the shared parts Cap, SphereBand and Side, and Finish turns it into a Mesh.
 * The parts append to whatever the Builder already holds, so a capsule is two bands and a wall in
 * one mesh. Callers need not order corners for a facing: they pass the outward direction and Tri
 * picks the winding.
 */
#include "platform/render/PrimitiveMeshes.h"

#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// Collects vertices and triangles, winding every triangle so that its front faces the given side.
struct Builder {
    // The first three arrays run in parallel, one entry per vertex, which Add keeps true by
    // pushing to them together; t holds indices into them, three per triangle.
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> t;

    std::uint32_t Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    // outward: the side the face looks to. Degenerate triangles (at a pole) are kept as they come.
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
        // Compares the face's cross product with the wanted side and swaps two corners if they
        // disagree. For corners (0,0,0), (1,0,0), (1,0,1) the product is (0,-1,0), so a face meant
        // to look up is swapped.
        Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (Vector3::Dot(face, outward) < 0.f) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // The corners must run around the edge in either direction, as the split is along a-c; a
    // crossed order would make the halves overlap.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Vector3& outward) {
        Tri(a, b, c, outward);
        Tri(a, c, d, outward);
    }
    // Moves the arrays out, so this is the last call on a Builder. With nothing added it still
    // returns a mesh, an empty one.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(t));
        return mesh;
    }
};

Vector3 Ring(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// A disc facing up or down at height y.
void Cap(Builder& b, float radius, float y, int segments, bool up) {
    const Vector3 normal = up ? Vector3::up() : Vector3::down();
    // The cap has its own vertices instead of sharing the wall's rim, because its normal points
    // along y and the edge has to stay sharp.
    const std::uint32_t centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        float a0 = Mathf::PI * 2.f * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = Mathf::PI * 2.f * static_cast<float>(i + 1) / static_cast<float>(segments);
        // Maps the disc onto the circle inscribed in the texture, with the centre at (0.5, 0.5).
        auto p0 = b.Add(Ring(a0, radius, y), normal, {0.5f + std::cos(a0) * 0.5f, 0.5f + std::sin(a0) * 0.5f});
        auto p1 = b.Add(Ring(a1, radius, y), normal, {0.5f + std::cos(a1) * 0.5f, 0.5f + std::sin(a1) * 0.5f});
        b.Tri(centre, p0, p1, normal);
    }
}

// Latitude-longitude band of a sphere of radius r between polar angles, centre shifted by yOffset.
void SphereBand(Builder& b, float r, float yOffset, int segments, int rings, float theta0, float theta1, float v0,
                float v1) {
    // Indices below count from here, since the Builder may already hold other parts.
    const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
    for (int j = 0; j <= rings; ++j) {
        float f = static_cast<float>(j) / static_cast<float>(rings);
        float theta = theta0 + (theta1 - theta0) * f;
        // Runs to i == segments on purpose: the last column repeats the first one's position but
        // has u = 1 instead of 0, so the texture does not run backwards across the closing strip.
        for (int i = 0; i <= segments; ++i) {
            float phi = Mathf::PI * 2.f * static_cast<float>(i) / static_cast<float>(segments);
            Vector3 dir{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            b.Add(dir * r + Vector3{0, yOffset, 0}, dir,
                  {static_cast<float>(i) / static_cast<float>(segments), v0 + (v1 - v0) * f});
        }
    }
    // Vertices per row, with the repeated column. With 24 segments it is 25, so the cell at j = 2,
    // i = 3 has a = first + 53 and c = first + 78.
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            std::uint32_t a = first + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            std::uint32_t c = a + stride;
            // A band's cells face away from the sphere's centre, so the mean of the corner normals
            // serves as the outward side.
            Vector3 out = (b.n[a] + b.n[a + 1] + b.n[c] + b.n[c + 1]).normalized();
            // At a pole two corners coincide; wind by the non-degenerate half.
            if (std::sin(theta0 + (theta1 - theta0) * static_cast<float>(j) / static_cast<float>(rings)) < 1e-4f)
                b.Tri(a, c, c + 1, out);
            else if (std::sin(theta0 + (theta1 - theta0) * static_cast<float>(j + 1) / static_cast<float>(rings)) <
                     1e-4f)
                b.Tri(a, a + 1, c, out);
            else b.Quad(a, a + 1, c + 1, c, out);
        }
    }
}

// Open side wall of a cylinder or cone, from radius r0 at y0 to r1 at y1.
void Side(Builder& b, float r0, float y0, float r1, float y1, int segments) {
    // The y part that makes the normal perpendicular to the wall. A cone of radius 0.5 and height
    // 1 gives 0.5: (1, 0.5) against the wall's direction (-0.5, 1) has dot product 0. A cylinder
    // gives 0. y1 must differ from y0.
    const float slope = (r0 - r1) / (y1 - y0);
    for (int i = 0; i < segments; ++i) {
        float a0 = Mathf::PI * 2.f * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = Mathf::PI * 2.f * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector3 n0 = Vector3{std::cos(a0), slope, std::sin(a0)}.normalized();
        Vector3 n1 = Vector3{std::cos(a1), slope, std::sin(a1)}.normalized();
        float u0 = static_cast<float>(i) / static_cast<float>(segments);
        float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        auto p0 = b.Add(Ring(a0, r0, y0), n0, {u0, 0});
        auto p1 = b.Add(Ring(a1, r0, y0), n1, {u1, 0});
        auto p2 = b.Add(Ring(a1, r1, y1), n1, {u1, 1});
        auto p3 = b.Add(Ring(a0, r1, y1), n0, {u0, 1});
        Vector3 out = (n0 + n1).normalized();
        // At a tip p2 and p3 coincide, so the quad's second half would have no area.
        if (r1 < 1e-6f) b.Tri(p0, p1, p2, out);
        else b.Quad(p0, p1, p2, p3, out);
    }
}

} // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Box(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.f, -1.f}) {
            Vector3 n = axes[axis] * sign;
            Vector3 u = axes[(axis + 1) % 3], w = axes[(axis + 2) % 3];
            // For size (2, 4, 6) the +x face has c = (1, 0, 0), du = (0, 2, 0) and dw = (0, 0, 3),
            // so p0 is (1, -2, -3). Each face adds its own four corners, 24 in total, to keep the
            // normals flat.
            Vector3 c = Vector3::Scale(n, h);
            Vector3 du = Vector3::Scale(u, h), dw = Vector3::Scale(w, h);
            auto p0 = b.Add(c - du - dw, n, {0, 0});
            auto p1 = b.Add(c + du - dw, n, {1, 0});
            auto p2 = b.Add(c + du + dw, n, {1, 1});
            auto p3 = b.Add(c - du + dw, n, {0, 1});
            b.Quad(p0, p1, p2, p3, n);
        }
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Plane(float sizeX, float sizeZ, int segments) {
    Builder b;
    segments = std::max(segments, 1);
    const auto s = static_cast<std::uint32_t>(segments);
    for (std::uint32_t j = 0; j <= s; ++j) {
        for (std::uint32_t i = 0; i <= s; ++i) {
            float fx = static_cast<float>(i) / static_cast<float>(s),
                  fz = static_cast<float>(j) / static_cast<float>(s);
            b.Add({(fx - 0.5f) * sizeX, 0, (fz - 0.5f) * sizeZ}, Vector3::up(), {fx, fz});
        }
    }
    for (std::uint32_t j = 0; j < s; ++j)
        for (std::uint32_t i = 0; i < s; ++i) {
            // A row holds s + 1 points. With 2 segments the cell at j = 1, i = 1 has a = 4 and the
            // corners 4, 5, 8, 7.
            std::uint32_t a = j * (s + 1) + i;
            b.Quad(a, a + 1, a + s + 2, a + s + 1, Vector3::up());
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    Side(b, radius, -height * 0.5f, radius, height * 0.5f, segments);
    Cap(b, radius, height * 0.5f, segments, true);
    Cap(b, radius, -height * 0.5f, segments, false);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Sphere(float radius, int segments, int rings) {
    Builder b;
    // Polar angle 0 is the top, where v is 1. At least two rings are needed, as a single one would
    // have both its edges at the poles and no area.
    SphereBand(b, radius, 0.f, std::max(segments, 3), std::max(rings, 2), 0.f, Mathf::PI, 1.f, 0.f);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Capsule(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    // Half the straight part: height 2 with radius 0.5 gives 0.5. A height below two radii gives 0
    // and the shape becomes a sphere, taller than the height asked for.
    const float half = std::max(height * 0.5f - radius, 0.f);
    // Matches the angle steps around and down: 24 segments give 6 rings per quarter turn, 15
    // degrees both ways.
    const int rings = std::max(segments / 4, 2);
    SphereBand(b, radius, half, segments, rings, 0.f, Mathf::PI * 0.5f, 1.f, 0.75f);
    // Skipped for a sphere, where Side would divide by a zero height.
    if (half > 0.f) Side(b, radius, -half, radius, half, segments);
    SphereBand(b, radius, -half, segments, rings, Mathf::PI * 0.5f, Mathf::PI, 0.25f, 0.f);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Cone(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    Side(b, radius, 0.f, 0.f, height, segments);
    Cap(b, radius, 0.f, segments, false);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Grid(const std::vector<float>& heights, int columns, int rows, float cellSize) {
    Builder b;
    // The test for 2 comes first, so negative counts are turned away before the cast to size_t,
    // and the product is taken in size_t so that it does not overflow an int. It also keeps the uv
    // divisors below at 1 or more.
    if (columns < 2 || rows < 2 || heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
        Log::Error("Terrain grid needs at least 2 x 2 heights, one per grid point (got " +
                   std::to_string(heights.size()) + " for " + std::to_string(columns) + " x " + std::to_string(rows) +
                   ")");
        return b.Finish("Terrain");
    }
    const auto cols = static_cast<std::uint32_t>(columns);
    const auto rws = static_cast<std::uint32_t>(rows);
    // The up normals are placeholders until RecalculateNormals. With 3 columns, heights[4] is
    // column 1 of row 1, placed at x = z = cellSize.
    for (std::uint32_t j = 0; j < rws; ++j)
        for (std::uint32_t i = 0; i < cols; ++i)
            b.Add({static_cast<float>(i) * cellSize, heights[j * cols + i], static_cast<float>(j) * cellSize},
                  Vector3::up(),
                  {static_cast<float>(i) / static_cast<float>(cols - 1),
                   static_cast<float>(j) / static_cast<float>(rws - 1)});
    for (std::uint32_t j = 0; j + 1 < rws; ++j)
        for (std::uint32_t i = 0; i + 1 < cols; ++i) {
            std::uint32_t a = j * cols + i;
            b.Quad(a, a + 1, a + cols + 1, a + cols, Vector3::up());
        }
    auto mesh = b.Finish("Terrain");
    // Comes after Finish because the slopes are found from the mesh's own vertices and triangles.
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace tf
