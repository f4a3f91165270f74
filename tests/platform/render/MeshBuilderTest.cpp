/*
 * Checks the meshes a builder makes from boxes, lathes, prisms and appended meshes. One
 * parameterised test puts each shape through the same geometric checks, and the tests after it
 * cover merging, late generation, empty input and bevels. A builder collects shapes, can tell its
 * vertex count in advance, and hands them over in Build, which leaves it empty. The mesh makes its
 * geometry when first read, so the builder must hold its own copies of what it was given.
 */
#include "platform/render/MeshBuilder.h"
#include "common/MeshChecks.h"
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

// One shape to test. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    Vector3 inside; // a point inside the (convex) shape
    // A ring has no single inside point that all its faces look away from, so it turns this off
    // and relies on the normals check.
    bool convex = true;
};

class MeshBuilderShapes : public ::testing::TestWithParam<Case> {};

// Closed, wound to face outwards, unit normals that agree with their faces, one colour per vertex.
TEST_P(MeshBuilderShapes, AreClosedAndFaceOutwards) {
    MeshBuilder b;
    GetParam().add(b);
    // Taken before Build, which empties the builder.
    const size_t announced = b.vertexCount();
    auto mesh = b.Build("shape");
    // An empty mesh would pass the loops below without checking anything, so this stops the test
    // first. The two size checks that follow also assert, because normals are read with vertex
    // indices.
    ASSERT_GT(mesh->triangleCount(), 0u);
    EXPECT_EQ(mesh->vertexCount(), announced) << "the builder counts what its shapes will make";
    ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->colors().size(), mesh->vertexCount());
    EXPECT_EQ(test::OpenOrFlippedEdges(*mesh), 0);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    int wrong = 0;
    for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.f, 1e-4f);
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product gives the side a triangle faces from the order of its corners. A
        // triangle with no area gives zero and counts as wrong in the tests below.
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vector3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.f / 3.f);
        // In a convex shape, the line from an inside point to a face's middle leaves through that
        // face, so it must agree with the face's direction.
        if (GetParam().convex && Vector3::Dot(face, mid - GetParam().inside) <= 0.f) ++wrong;
        // Corner normals need only lie within 90 degrees of the face, which leaves room for smooth
        // shading across bevels and round sides.
        for (size_t k = 0; k < 3; ++k)
            if (Vector3::Dot(face, n[t[i + k]]) <= 0.f) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(b.empty()) << "building hands the shapes over";
}

const Color kRed{1.f, 0.f, 0.f, 1.f};

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderShapes,
    ::testing::Values(
        Case{"SharpBox",
             [](MeshBuilder& b) {
                 b.Box({2.f, 1.f, 3.f}, 0.f, kRed);
             },
             {}},
        Case{"BevelledBox",
             [](MeshBuilder& b) {
                 b.Box({2.f, 1.f, 3.f}, 0.2f, kRed);
             },
             {}},
        // A bevel wider than the box is cut back so the box stays a box.
        Case{"OverBevelledBox",
             [](MeshBuilder& b) {
                 // The box is 0.2 wide, so bevels from opposite sides meet at 0.1 each, far below
                 // the 5 asked for.
                 b.Box({0.2f, 2.f, 2.f}, 5.f, kRed);
             },
             {}},
        Case{"PlacedBox",
             [](MeshBuilder& b) {
                 // The unequal scale matters: normals scaled like positions would tilt away from
                 // their faces. The box is centred on its placement, so that position is the
                 // inside point.
                 b.Box({1.f, 2.f, 1.f}, 0.1f, kRed, Placement({3.f, 1.f, 0.f}, {30.f, 45.f, 10.f}, {2.f, 1.f, 0.5f}));
             },
             {3.f, 1.f, 0.f}},
        Case{"LatheCylinder",
             [](MeshBuilder& b) {
                 // Profile points are radius and height. Starting and ending at radius 0 closes
                 // the bottom and the top.
                 b.Lathe({{0.f, 0.f}, {1.f, 0.f}, {1.f, 2.f}, {0.f, 2.f}}, 12, kRed);
             },
             {0.f, 1.f, 0.f}},
        Case{"LatheDome",
             [](MeshBuilder& b) {
                 b.Lathe({{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.7f, 1.4f}, {0.3f, 1.6f}, {0.f, 1.65f}}, 10, kRed);
             },
             {0.f, 0.8f, 0.f}},
        Case{
            "LatheRing",
            [](MeshBuilder& b) {
                // This profile never reaches the axis, so it repeats its first point at the end.
                // Without that the inner wall would be missing and the edges open.
                b.Lathe({{0.5f, -0.2f}, {1.f, -0.2f}, {1.1f, 0.f}, {1.f, 0.2f}, {0.5f, 0.2f}, {0.5f, -0.2f}}, 16, kRed);
            },
            {},
            false},
        Case{"Prism",
             [](MeshBuilder& b) {
                 b.Prism(4.f, 2.f, 6.f, kRed, Placement({0.f, 5.f, 0.f}, {0.f, 90.f, 0.f}));
             },
             {0.f, 4.7f, 0.f}},
        Case{"AppendedSphere",
             [](MeshBuilder& b) {
                 b.Append(*PrimitiveMeshes::Sphere(1.f, 12, 8), kRed, Placement({0.f, 2.f, 0.f}));
             },
             {0.f, 2.f, 0.f}}),
    [](const auto& shown) { return std::string(shown.param.name); });

TEST(MeshBuilder, MergesShapesWithTheirOwnColoursAndPlaces) {
    MeshBuilder b;
    const Color blue{0.f, 0.f, 1.f, 1.f};
    b.Box({1.f, 1.f, 1.f}, 0.f, kRed, Placement({-5.f, 0.f, 0.f}));
    // Vertices keep the order in which shapes were added, so this count marks where the second box
    // begins.
    const size_t firstBox = b.vertexCount();
    b.Box({1.f, 1.f, 1.f}, 0.f, blue, Placement({5.f, 0.f, 0.f}, {}, {1.f, 4.f, 1.f}));
    auto mesh = b.Build("pair");
    EXPECT_EQ(test::OpenOrFlippedEdges(*mesh), 0);
    for (size_t i = 0; i < mesh->vertexCount(); ++i) {
        const bool first = i < firstBox;
        EXPECT_EQ(mesh->colors()[i], first ? kRed : blue);
        EXPECT_NEAR(mesh->vertices()[i].x, first ? -5.f : 5.f, 0.5f + 1e-5f);
    }
    EXPECT_NEAR(mesh->bounds().size().y, 4.f, 1e-4f);
    // The boxes reach from -5.5 to 5.5, which makes 11. In y the second box, stretched to 4, sets
    // the size.
    EXPECT_NEAR(mesh->bounds().size().x, 11.f, 1e-4f);
}

// Shapes are made when the mesh is first read, from what they were given at the time.
TEST(MeshBuilder, MakesTheGeometryOnFirstReadFromTheShapesAsGiven) {
    auto source = PrimitiveMeshes::Box();
    const size_t sourceVertices = source->vertexCount();
    MeshBuilder b;
    std::vector<Vector2> profile{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    b.Lathe(profile, 8, kRed);
    b.Append(*source, kRed, Placement({0.f, 3.f, 0.f}));
    const size_t announced = b.vertexCount();
    auto mesh = b.Build("later");
    profile.assign(2, Vector2{});
    // The profile and the source mesh are changed after Build but before the mesh is first read,
    // so geometry that still referred to them would come out wrong.
    source->Clear();
    EXPECT_EQ(mesh->vertexCount(), announced);
    // Four profile points make 3 bands, each with its own 2 rings of 9 vertices: 8 segments and
    // one more to close the seam. That is 54, plus those of the source.
    EXPECT_EQ(announced, 3 * 2 * 9 + sourceVertices);
    EXPECT_NEAR(mesh->bounds().max().y, 3.5f, 1e-4f);
}

TEST(MeshBuilder, ShapesThatMakeNothingLeaveItEmpty) {
    MeshBuilder b;
    // One point spans no band, two segments enclose no volume, and an empty mesh has nothing to
    // copy. Each is ignored rather than refused.
    b.Lathe({{1.f, 0.f}}, 12, kRed);
    b.Lathe({{0.f, 0.f}, {1.f, 1.f}}, 2, kRed);
    b.Append(Mesh{}, kRed);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.Build("none")->vertexCount(), 0u);
}

TEST(MeshBuilder, BevelRoundsTheCornersInwards) {
    MeshBuilder b;
    b.Box({2.f, 2.f, 2.f}, 0.3f, kRed);
    auto mesh = b.Build("bevelled");
    EXPECT_NEAR(mesh->bounds().size().x, 2.f, 1e-4f) << "faces stay where a sharp box has them";
    float farthest = 0.f;
    for (const Vector3& p : mesh->vertices()) farthest = std::max(farthest, p.magnitude());
    // A sharp corner of this box is sqrt(3), about 1.73, from the centre, so every vertex must
    // stay within about 1.63.
    EXPECT_LT(farthest, std::sqrt(3.f) - 0.1f) << "no vertex at the sharp corner";
}

} // namespace
} // namespace tf
