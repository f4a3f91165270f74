#include "content/Landscape.h"
#include "common/MeshChecks.h"
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::content {
namespace {

const float kHalf = FarmLand::kSize * 0.5f;

// The vehicles and the autopilot drive on the land: every point of it, edges included, is at height 0.
TEST(Landscape, TheFarmLandIsFlatAndTheHillsRiseOnlyOutsideIt) {
    for (float x = -kHalf; x <= kHalf; x += 2.5f)
        for (float z = -kHalf; z <= kHalf; z += 2.5f)
            ASSERT_EQ(LandHeight(FarmLand::kCenter.x + x, FarmLand::kCenter.z + z), 0.f) << x << ", " << z;
    float highest = 0.f;
    for (float a = 0.f; a < 6.28f; a += 0.2f) {
        const float x = FarmLand::kCenter.x + std::cos(a) * 300.f, z = FarmLand::kCenter.z + std::sin(a) * 300.f;
        EXPECT_GT(LandHeight(x, z), 1.f) << "hills all round, angle " << a;
        highest = std::max(highest, LandHeight(x, z));
    }
    EXPECT_LT(highest, 40.f) << "gentle hills";
    // Just past the wall the ground starts rising from level, with no step.
    EXPECT_LT(LandHeight(FarmLand::kCenter.x + kHalf + 1.f, FarmLand::kCenter.z), 0.1f);
}

TEST(Landscape, GroundMeshCoversTheLandFlatWithTracksColouredIn) {
    auto ground = FarmGroundMesh();
    ASSERT_GT(ground->triangleCount(), 0u);
    ASSERT_EQ(ground->colors().size(), ground->vertexCount());
    for (const Vector3& v : ground->vertices()) ASSERT_EQ(v.y, 0.f);
    EXPECT_NEAR(ground->bounds().size().x, FarmLand::kSize, 1e-3f);
    EXPECT_NEAR(ground->bounds().size().z, FarmLand::kSize, 1e-3f);
    for (const Vector3& n : ground->normals()) ASSERT_EQ(n, Vector3::up());
    // Faces up: clockwise seen from above.
    const auto& v = ground->vertices();
    const auto& t = ground->triangles();
    for (size_t i = 0; i < t.size(); i += 3)
        ASSERT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.f);

    // The yard and the track north are dirt, the meadow far from them is not; the edge is soft.
    EXPECT_EQ(TrackCover(0.f, 0.f), 1.f);
    EXPECT_EQ(TrackCover(0.f, 60.f), 1.f);
    EXPECT_EQ(TrackCover(90.f, 120.f), 0.f);
    const float edge = TrackCover(3.2f, 60.f);
    EXPECT_GT(edge, 0.f);
    EXPECT_LT(edge, 1.f);
}

TEST(Landscape, HillsLeaveTheLandToTheGroundMesh) {
    auto hills = HillsMesh(400.f);
    ASSERT_GT(hills->triangleCount(), 0u);
    const auto& v = hills->vertices();
    const auto& t = hills->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) * (1.f / 3.f);
        ASSERT_FALSE(FarmLand::Contains(mid.x, mid.z)) << "no hill face over the land (z-fighting the ground)";
        ASSERT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.f) << "faces up";
    }
    EXPECT_GE(hills->bounds().extents.x, 399.f) << "reaches out towards the horizon";
}

} // namespace
} // namespace tf::content
