/*
 * Sends agents through a trigger zone and checks which of them is turned towards the next
 * destination. WaypointReached finds the enemy itself and redirects it on entering; another body,
 * or a missing destination, leaves the agents' own destinations as they were.
 */
#include "leftover/WaypointReached.h"

#include "LeftoverFixture.h"

namespace tf::test {
namespace {

class WaypointTest : public LeftoverFixture {
protected:
    void SetUp() override {
        Ground();
        next = Tagged("NextPoint", "Untagged", {10, 0, 10});
        waypoint = Zone("Waypoint", {0, 0, 0})->AddComponent<WaypointReached>();
        waypoint->nextDestination = next;
        // Starts 8 m out on the x axis, well clear of the zone's edge at -1, so a straight run to
        // x = 8 has to cross the zone.
        enemy = Walker("Thief", "Enemy", {-8, 0, 0});
    }

    SceneObject* next = nullptr;
    WaypointReached* waypoint = nullptr;
    NavMeshAgent* enemy = nullptr;
};

TEST_F(WaypointTest, EnemyEnteringIsSentOnToTheNextDestination) {
    ASSERT_TRUE(enemy->SetDestination({8, 0, 0}));
    Step();
    EXPECT_EQ(waypoint->Enemy.get(), enemy->gameObject());
    ASSERT_TRUE(StepUntil([&] { return enemy->destination() == next->transform().position(); }, 5.f));
    // Turned as it reached the zone's edge, not at its far side.
    EXPECT_LT(enemy->transform().position().x, -1.f);
    StepSeconds(8.f);
    EXPECT_LT(Vector3::Distance(enemy->transform().position(), next->transform().position()), 0.1f);
}

TEST_F(WaypointTest, OtherBodiesPassWithoutSendingTheEnemy) {
    NavMeshAgent* police = Walker("Police", "Police", {0, 0, -8});
    ASSERT_TRUE(police->SetDestination({0, 0, 8}));
    StepSeconds(6.f);
    EXPECT_GT(police->transform().position().z, 7.9f);
    // Having no path shows that the police crossing the zone did not set the enemy moving.
    EXPECT_FALSE(enemy->hasPath());
    EXPECT_EQ(police->destination(), Vector3(0, 0, 8));
}

TEST_F(WaypointTest, ThePointWithoutANextDestinationLogsAndLeavesTheEnemyGoing) {
    // SetUp has already linked a destination, so it is cleared here, before the first frame.
    waypoint->nextDestination = nullptr;
    waypoint->isLastPoint = true;
    ASSERT_TRUE(enemy->SetDestination({8, 0, 0}));
    StepSeconds(6.f);
    EXPECT_EQ(enemy->destination(), Vector3(8, 0, 0));
    EXPECT_TRUE(Log::Contains("Waypoint: no enemy agent or next destination to send it to"));
}

} // namespace
} // namespace tf::test
