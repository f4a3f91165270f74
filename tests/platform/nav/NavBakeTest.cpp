/*
 * Checks when the navigation mesh is rebuilt, judging it through path queries and the world's bake
 * counter. The tests add or destroy sources and then ask for a path; that query has to reflect the
 * change without an explicit bake call. CornersAcross reduces one fixed query to a number: two
 * corners mean a straight line, more mean a detour.
 */
#include "platform/nav/NavFixture.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshWorld.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class NavBakeTest : public NavFixture {
protected:
    // Corners of the path across the middle of the scene, or 0 when there is none.
    size_t CornersAcross() {
        NavMeshPath path;
        if (!NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path)) return 0;
        // A partial path also yields 0, so one that merely stops short can't pass for a detour.
        return path.status == NavMeshPathStatus::PathComplete ? path.corners.size() : 0;
    }
};

TEST_F(NavBakeTest, EachSceneGetsItsOwnMesh) {
    engine->scenes().Register(0, "Open", [this](Engine&) { AddGround({0, 0, 0}, 20.f, 20.f); });
    engine->scenes().Register(1, "Walled", [this](Engine&) {
        AddGround({0, 0, 0}, 20.f, 20.f);
        AddWall({0, 1, 0}, {1, 2, 12});
    });
    engine->scenes().Register(2, "Empty", [](Engine&) {});

    // Open ground: a straight path; the wall bends it; no ground: no path.
    const struct {
        int scene;
        size_t minCorners, maxCorners;
    } visits[] = {{0, 2, 2}, {1, 3, 8}, {0, 2, 2}, {2, 0, 0}, {1, 3, 8}};
    // Returning to scenes 0 and 1 would expose a mesh left over from the scene before.
    for (const auto& v : visits) {
        SCOPED_TRACE(v.scene);
        engine->LoadScene(v.scene);
        Step();
        const size_t corners = CornersAcross();
        EXPECT_GE(corners, v.minCorners);
        EXPECT_LE(corners, v.maxCorners);
    }
}

TEST_F(NavBakeTest, BakesOnceUntilASourceComesOrGoes) {
    AddGround({0, 0, 0}, 20.f, 20.f);
    EXPECT_EQ(CornersAcross(), 2u);
    NavMeshWorld& world = NavMeshWorld::Of(*engine);
    // Read after the first query, so the baseline already includes that query's bake.
    const auto bakes = world.bakeCount();
    EXPECT_EQ(CornersAcross(), 2u);
    EXPECT_EQ(world.bakeCount(), bakes);

    NavObstacle* wall = AddWall({0, 1, 0}, {1, 2, 12});
    EXPECT_GE(CornersAcross(), 3u);
    EXPECT_EQ(world.bakeCount(), bakes + 1);

    engine->Destroy(wall->gameObject());
    Step();
    EXPECT_EQ(CornersAcross(), 2u);
    EXPECT_EQ(world.bakeCount(), bakes + 2);
}

} // namespace
} // namespace tf::test
