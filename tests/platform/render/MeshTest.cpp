/*
 * Checks that a mesh given a generator puts off its work until the geometry is needed and does it
 * once. Reads and edits both set it off, while Clear discards it. The helper's generator counts
 * its runs, which is how the tests see when it ran.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// A generator that makes one triangle and counts its runs.
std::function<void(Mesh&)> Triangle(int& runs) {
    // The counter is captured by reference and must outlive the mesh. The setters act on the mesh
    // being generated, so they must not start the generator again.
    return [&runs](Mesh& m) {
        ++runs;
        m.SetVertices({{0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}});
        m.SetTriangles({0, 1, 2});
    };
}

TEST(MeshGenerator, RunsOnceOnTheFirstRead) {
    // Each read is the first on a fresh mesh and gives more than 0 only if the triangle was made.
    // Its height is exactly 1, so the cast to an integer still leaves 1.
    const std::vector<std::function<size_t(const Mesh&)>> reads{
        [](const Mesh& m) { return m.vertexCount(); },
        [](const Mesh& m) { return m.triangles().size(); },
        [](const Mesh& m) { return static_cast<size_t>(m.bounds().size().y); },
        [](const Mesh& m) { return static_cast<size_t>(m.revision() > 0); },
    };
    for (size_t i = 0; i < reads.size(); ++i) {
        int runs = 0;
        Mesh m;
        m.SetGenerator(Triangle(runs));
        EXPECT_EQ(runs, 0) << "read " << i;
        EXPECT_GT(reads[i](m), 0u) << "read " << i;
        reads[i](m);
        m.vertices();
        EXPECT_EQ(runs, 1) << "read " << i;
    }
}

TEST(MeshGenerator, ChangesOnAPendingMeshApplyToTheMadeGeometry) {
    int runs = 0;
    Mesh m;
    m.SetGenerator(Triangle(runs));
    // The generator must run before the new UVs are stored, so that they are added to the three
    // vertices it makes.
    m.SetUV({{0.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m.uv().size(), 3u);
    EXPECT_EQ(m.triangleCount(), 1u);

    Mesh cleared;
    cleared.SetGenerator(Triangle(runs));
    cleared.Clear();
    EXPECT_EQ(cleared.vertexCount(), 0u);
    // Both meshes share the counter, so it stays at 1 from the first mesh.
    EXPECT_EQ(runs, 1) << "a cleared mesh forgets its generator";
}

TEST(MeshGenerator, TheRendererSeesANewRevisionOnceMade) {
    int runs = 0;
    Mesh m;
    m.SetVertices({{0.f, 0.f, 0.f}});
    const auto before = m.revision();
    m.SetGenerator(Triangle(runs));
    // Asking for the revision makes the geometry, so a renderer that compares revisions notices
    // the change without reading vertices first.
    EXPECT_GT(m.revision(), before);
    EXPECT_EQ(m.triangleCount(), 1u);
}

} // namespace
} // namespace tf
