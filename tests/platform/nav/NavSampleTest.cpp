/*
 * Checks the nearest-point lookup on the mesh with a table of points, ranges and area masks over
 * one square of ground. Every case runs the same call, then compares the hit's fields with each
 * other and with the table.
 */
#include "platform/nav/NavFixture.h"
#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class NavSampleTest : public NavFixture {};

struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    int areaMask;
    bool found;
    float distance; // expected when found
};

TEST_F(NavSampleTest, FindsTheMeshWithinRangeAndNothingBeyondIt) {
    // Area 2 ground, x and z in [-5, 5]; the mesh stops about 1 m inside its edge (ledge and agent radius).
    AddGround({0, 0, 0}, 10.f, 10.f, 2);
    // The search-box case has its nearest edge near z = 4.2, so it is 3.3 away along z and 3 in
    // height. Each is under 3.5, but together they make about 4.5, which is out of range.
    const SampleCase cases[] = {
        {"above the mesh, in range", {1, 1, 1}, 2.f, NavMesh::AllAreas, true, 1.f},
        {"on the mesh", {1, 0, 1}, 0.5f, NavMesh::AllAreas, true, 0.f},
        {"above the mesh, out of range", {1, 1, 1}, 0.5f, NavMesh::AllAreas, false, 0.f},
        {"beside the mesh, in range", {0, 0, 8}, 5.f, NavMesh::AllAreas, true, 3.8f},
        {"beside the mesh, out of range", {0, 0, 8}, 2.f, NavMesh::AllAreas, false, 0.f},
        {"inside the search box but farther than the distance", {0, 3, 7.5f}, 3.5f, NavMesh::AllAreas, false, 0.f},
        {"mask of its area", {1, 1, 1}, 2.f, 1 << 2, true, 1.f},
        {"mask without its area", {1, 1, 1}, 2.f, ~(1 << 2), false, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.distance, c.distance, 0.35f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.position.y, 0.f, 0.05f);
            // The hit reports the area it found as a single bit, not the mask that was asked for.
            EXPECT_EQ(hit.mask, 1 << 2);
        } else {
            // A miss reports an infinite distance, so it can't be mistaken for a close hit.
            EXPECT_EQ(hit.distance, Mathf::Infinity);
        }
    }
}

TEST_F(NavSampleTest, EmptySceneHasNoMeshToSample) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100.f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
}

} // namespace
} // namespace tf::test
