/*
 * Checks path queries end to end: each test builds a small scene from the fixture's ground,
 * platforms and walls, runs a query and inspects its result, status and corners. A query has three
 * outcomes here: true with a complete path, true with a partial path that ends as near as it can,
 * and false with an invalid one.
 */
#include "platform/engine/Log.h"
#include "platform/nav/NavFixture.h"
#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

// Clearance the corners are expected to keep from a wall. The checks allow 0.05 less, for the
// mesh's limited precision.
constexpr float kRadius = 0.5f;

class NavPathTest : public NavFixture {};

TEST_F(NavPathTest, PathAroundWallIsCompleteAndKeepsClearOfIt) {
    AddGround({0, 0, 0}, 24.f, 24.f);
    AddWall(kWallCenter, kWallSize);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Fatal on failure, because front and back below need a path that isn't empty.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would go through the wall";
    EXPECT_LT(Vector3::Distance(path.corners.front(), {-5, 0, 0}), 0.3f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {5, 0, 0}), 0.3f);
    for (size_t i = 0; i < path.corners.size(); ++i) {
        SCOPED_TRACE(i);
        // The wall spans x from -0.5 to 0.5, so a corner beside it needs an x of at least 0.95
        // either way.
        EXPECT_GE(FlatDistanceToBox(path.corners[i], kWallCenter, kWallSize), kRadius - 0.05f);
        EXPECT_NEAR(path.corners[i].y, 0.f, 0.05f);
        if (i > 0) {
            // Two corners can both be clear while the line between them cuts through the wall, so
            // each leg is sampled too.
            EXPECT_FALSE(SegmentCrossesBox(path.corners[i - 1], path.corners[i], kWallCenter, kWallSize));
        }
    }
    // Around the wall's end, not through it: the detour reaches past z = 6.
    const auto far = std::max_element(path.corners.begin(), path.corners.end(), [](const Vector3& a, const Vector3& b) {
        return std::fabs(a.z) < std::fabs(b.z);
    });
    EXPECT_GT(std::fabs(far->z), 6.f + kRadius - 0.05f);
}

struct TargetCase {
    const char* name;
    Vector3 target;
    NavMeshPathStatus status;
};

TEST_F(NavPathTest, StatusFollowsWhetherTheTargetCanBeReached) {
    // Two platforms 4 m apart: x in [-10, -2] and [2, 10], tops at y = 0.
    AddPlatform({-6, -0.5f, 0}, {8, 1, 8});
    AddPlatform({6, -0.5f, 0}, {8, 1, 8});
    const TargetCase cases[] = {
        {"same platform", {-4, 0, 1}, NavMeshPathStatus::PathComplete},
        {"just above the mesh", {-4, 0.4f, 1}, NavMeshPathStatus::PathComplete},
        {"across the gap", {6, 0, 0}, NavMeshPathStatus::PathPartial},
        {"far off any mesh", {-6, 0, 40}, NavMeshPathStatus::PathPartial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPath path;
        // True for the unreachable targets as well: the return value alone doesn't say that the
        // path arrives, only the status does.
        EXPECT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, c.target, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, c.status);
        ASSERT_FALSE(path.corners.empty());
        if (c.status == NavMeshPathStatus::PathComplete) {
            // The target's height is flattened to 0, since a target at y = 0.4 has to end on the
            // platform's top.
            EXPECT_LT(Vector3::Distance(path.corners.back(), {c.target.x, 0, c.target.z}), 0.3f);
        } else {
            // Stops at the near platform's reachable edge, on the side facing the target.
            const Vector3 end = path.corners.back();
            EXPECT_LT(end.x, -2.f);
            EXPECT_NEAR(end.y, 0.f, 0.05f);
            // A positive dot product means progress towards the target. For the target at z = 40,
            // an end at (-6, 0, 3) gives 2 * 2 + 3 * 40 = 124.
            EXPECT_GT(Vector3::Dot(end - Vector3{-8, 0, 0}, c.target - Vector3{-8, 0, 0}), 0.f);
        }
    }
}

TEST_F(NavPathTest, StartOffTheMeshGivesAnInvalidPath) {
    AddGround({0, 0, 0}, 10.f, 10.f);
    // Beside, above and below the ground, then a NaN, which makes every ordered comparison false
    // and so can slip past a plain range check.
    const Vector3 starts[] = {{0, 0, 20}, {0, 8, 0}, {0, -5, 0}, {std::nanf(""), 0, 0}};
    for (const Vector3& s : starts) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y << "," << s.z);
        NavMeshPath path;
        // A leftover corner goes in first, to prove that a failed query empties the path it was
        // given.
        path.corners.push_back({1, 1, 1});
        EXPECT_FALSE(NavMesh::CalculatePath(s, {1, 0, 1}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners.empty());
    }
}

TEST_F(NavPathTest, AreaMaskKeepsPathsOffExcludedGround) {
    // A strip of area 3 ground between two area 0 fields is the only link.
    AddGround({-6, 0, 0}, 8.f, 8.f, 0);
    AddGround({0, 0, 0}, 4.f, 8.f, 3);
    AddGround({6, 0, 0}, 8.f, 8.f, 0);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Area n is bit n of the mask, so this allows everything but area 3. The near field ends at x
    // = -2, where the strip begins, and the path has to stop around there.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, ~(1 << 3), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, -1.5f);
    // A mask of 0 admits no area, and the query fails outright instead of giving a partial path.
    EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, 0, path));
}

TEST_F(NavPathTest, SceneWithoutWalkableGeometryAnswersNoPath) {
    AddWall({0, 1, 0}, {2, 2, 2});
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::Bake());
}

TEST_F(NavPathTest, GroundTooLargeForOneTileIsRefusedWithALogLine) {
    AddGround({0, 0, 0}, 5000.f, 5000.f);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    // The query returns false for a missing mesh too; the log line is what tells this refusal
    // apart.
    EXPECT_TRUE(Log::Contains("Navigation mesh bake failed: the walkable area is too large for one tile"));
}

} // namespace
} // namespace tf::test
