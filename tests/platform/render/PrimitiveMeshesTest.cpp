/*
 * Checks generated meshes for size, counts, winding and normals, and checks that bad input is
 * refused with a log line. Closed shapes share one parameterised body, fed by a table that pairs
 * each factory with the bounds it should give and a point inside it. Flat grids have no inside, so
 * their triangles are tested against the up direction instead. The refusal tests empty the shared
 * log first and then count lines by prefix.
 */
#include "platform/render/PrimitiveMeshes.h"
#include "platform/engine/Log.h"
#include "platform/math/MathExpect.h"

#include <functional>

namespace tf {
namespace {

// Counts over the whole log, so a test must call Log::Clear before the calls it wants to count.
int LinesStartingWith(std::string_view prefix) {
    int n = 0;
    for (const LogLine& l : Log::Lines()) n += l.text.starts_with(prefix) ? 1 : 0;
    return n;
}

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;   // expected bounds size
    // Has to lie strictly inside: each outward face of a convex shape then gives a positive dot
    // product, while a point on a face would give 0 and fail.
    Vector3 centre; // a point inside the (convex) shape
};

class PrimitiveMeshesTest : public ::testing::TestWithParam<Shape> {};

// Every triangle is wound clockwise seen from outside: its face normal points away from the centre, and
// agrees with the vertex normals; normals have unit length.
TEST_P(PrimitiveMeshesTest, ClosedShapesFaceOutwardWithUnitNormals) {
    const Shape& s = GetParam();
    auto mesh = s.make();
    // Stops here on an empty mesh, which would otherwise pass the loops below without a single
    // check.
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->uv().size(), mesh->vertexCount());
    EXPECT_TRUE(Near(mesh->bounds().size(), s.size, 1e-4f));
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.f, 1e-4f);
    int inward = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // A triangle with no area has a zero cross product, and its dot product of 0 would be
        // counted as inward.
        if (face.sqrMagnitude() < 1e-12f) continue; // degenerate at a pole
        const Vector3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
        if (Vector3::Dot(face, mid - s.centre) <= 0.f) ++inward;
        if (Vector3::Dot(face, mesh->normals()[t[i]]) <= 0.f) ++inward;
    }
    EXPECT_EQ(inward, 0) << s.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshesTest,
    ::testing::Values(Shape{"Box",
                            [] {
                                // Three different sides, so swapped axes would show in the bounds.
                                return PrimitiveMeshes::Box({2, 1, 3});
                            },
                            {2, 1, 3},
                            {0, 0, 0}},
                      Shape{"Cylinder", [] { return PrimitiveMeshes::Cylinder(); }, {1, 2, 1}, {0, 0, 0}},
                      Shape{"Sphere", [] { return PrimitiveMeshes::Sphere(); }, {1, 1, 1}, {0, 0, 0}},
                      Shape{"Capsule", [] { return PrimitiveMeshes::Capsule(); }, {1, 2, 1}, {0, 0, 0}},
                      Shape{"Cone", [] { return PrimitiveMeshes::Cone(); }, {1, 1, 1}, {0, 0.3f, 0}}),
    [](const auto& shown) { return std::string(shown.param.name); });

TEST(PrimitiveMeshesGridTest, PlaneAndTerrainFaceUp) {
    auto plane = PrimitiveMeshes::Plane(10, 4, 3);
    // Three segments a side give 4 x 4 = 16 vertices and 3 x 3 x 2 = 18 triangles.
    EXPECT_EQ(plane->vertexCount(), 16u);
    EXPECT_EQ(plane->triangleCount(), 18u);
    EXPECT_TRUE(Near(plane->bounds().size(), {10, 0, 4}));

    // A 3 x 2 grid rising along x.
    auto terrain = PrimitiveMeshes::Grid({0, 1, 2, 0, 1, 2}, 3, 2, 5.f);
    ASSERT_EQ(terrain->vertexCount(), 6u);
    EXPECT_EQ(terrain->triangleCount(), 4u);
    // Vertex 5 is column 2 of row 1: x = 2 x 5, height 2, z = 1 x 5.
    EXPECT_TRUE(Near(terrain->vertices()[5], {10, 2, 5}));
    for (const Vector3& n : terrain->normals()) {
        // Rising 1 per 5 gives a normal along (-1, 5, 0), about (-0.20, 0.98, 0) at unit length.
        EXPECT_GT(n.y, 0.9f);
        EXPECT_LT(n.x, 0.f); // leans away from the slope
    }
    for (auto* m : {plane.get(), terrain.get()}) {
        const auto& v = m->vertices();
        const auto& t = m->triangles();
        for (size_t i = 0; i < t.size(); i += 3)
            EXPECT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.f);
    }
}

TEST(PrimitiveMeshesGridTest, MismatchedHeightsGiveAnEmptyMeshAndALogLine) {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(PrimitiveMeshes::Grid({0, 1, 2}, 2, 2, 1.f)->vertexCount(), 0u);
    // Two heights do match 2 x 1, but a single row has no cells to fill with triangles.
    EXPECT_EQ(PrimitiveMeshes::Grid({0, 1}, 2, 1, 1.f)->vertexCount(), 0u);
    EXPECT_EQ(LinesStartingWith("Terrain grid needs"), 2);
}

TEST(MeshTest, MismatchedListsAreRefused) {
    Log::SetEcho(false);
    Log::Clear();
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    m.SetUV({{0, 0}});
    // Index 5 is past the three vertices, so the whole list is dropped, valid indices included.
    m.SetTriangles({0, 1, 5});
    EXPECT_TRUE(m.uv().empty());
    EXPECT_TRUE(m.triangles().empty());
    // Order 0, 2, 1 crosses +z with +x, which gives +y.
    m.SetTriangles({0, 2, 1});
    m.RecalculateNormals();
    EXPECT_TRUE(Near(m.normals()[0], Vector3::up()));
    const auto before = m.revision();
    m.SetColors({Color::red(), Color::red(), Color::red()});
    EXPECT_GT(m.revision(), before);
    EXPECT_EQ(LinesStartingWith("Mesh "), 2);
}

} // namespace
} // namespace tf
