/*
 * Puts an agent, a tagged enemy and a tagged point on flat ground and checks how the police
 * scripts steer or stop the agent. The chase finds its partners by tag, sends its agent to the
 * point and calls a catch when the enemy is near enough, looking again at intervals rather than on
 * each frame. The arrest zone and the backup script are tried on their own, without the chase.
 */
#include "leftover/PoliceCatchManager.h"

#include "LeftoverFixture.h"
#include "leftover/PoliceManReached.h"
#include "leftover/TestingScript.h"
#include "platform/anim/Animator.h"

namespace tf::test {
namespace {

class PoliceCatchTest : public LeftoverFixture {
protected:
    // A police agent that stands still (speed 0), so the distances under test stay as set.
    void Build(float enemyDistance) {
        Ground();
        agent = Walker("Police", "Police", {2, 0, 3});
        agent->speed = 0.f;
        // Read back rather than repeated from above, so the enemy stands exactly enemyDistance
        // along x from wherever the agent was put.
        const Vector3 at = agent->transform().position();
        enemy = Tagged("Thief", "Enemy", at + Vector3{enemyDistance, 0, 0});
        point = Tagged("Point", "PlayerPoint", {-6, 0, 3});
        police = agent->gameObject()->AddComponent<PoliceCatchManager>();
    }

    NavMeshAgent* agent = nullptr;
    SceneObject* enemy = nullptr;
    SceneObject* point = nullptr;
    PoliceCatchManager* police = nullptr;
};

TEST_F(PoliceCatchTest, CaughtWithinOneMetreAndTheChaseStops) {
    struct Case {
        float distance;
        bool caught;
    };
    for (const Case c : {Case{0.5f, true}, Case{1.f, true}, Case{1.25f, false}}) {
        SCOPED_TRACE("enemy at " + std::to_string(c.distance));
        // Each case needs an empty engine, or the tagged objects of the previous case would still
        // be there; Build then renews the pointers that the restart left stale.
        Restart();
        Build(c.distance);
        Step();
        EXPECT_EQ(police->Enemy.get(), enemy);
        EXPECT_EQ(police->PlayerPoint.get(), point);
        EXPECT_FLOAT_EQ(police->distance, c.distance);
        EXPECT_EQ(police->isCaught, c.caught);
        // Sent to the player point, not to the enemy.
        EXPECT_EQ(agent->destination(), point->transform().position());

        // A stopped chase no longer steers the agent.
        point->transform().SetPosition({-6, 0, -5});
        StepSeconds(0.5f);
        // One comparison for both outcomes: half a second holds at least two checks, so a running
        // chase takes up the moved point, while a caught one keeps the old destination.
        EXPECT_EQ(agent->destination() == point->transform().position(), !c.caught);
    }
}

TEST_F(PoliceCatchTest, ChecksEveryFifthOfASecond) {
    Build(5.f);
    Step();
    point->transform().SetPosition({-6, 0, -5});
    enemy->transform().SetPosition(agent->transform().position() + Vector3{0.9f, 0, 0});
    // The first frame has already made one check. After 0.1 s the next is not due, so the moved
    // point and enemy go unnoticed; 0.12 s more makes 0.22 s, just past the fifth of a second.
    StepSeconds(0.1f);
    EXPECT_NE(agent->destination(), point->transform().position());
    EXPECT_FALSE(police->isCaught);
    StepSeconds(0.12f);
    EXPECT_EQ(agent->destination(), point->transform().position());
    EXPECT_TRUE(police->isCaught);
    EXPECT_NEAR(police->distance, 0.9f, 1e-4f);
}

TEST_F(PoliceCatchTest, ANegativeDistanceSetInTheSceneKeepsTheChaseOff) {
    Build(0.5f);
    // Set before the first frame, so that no check runs with the starting value; at 0.5 m the
    // enemy would otherwise be caught at once.
    police->distance = -1.f;
    StepSeconds(1.f);
    EXPECT_FALSE(police->isCaught);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(PoliceCatchTest, WithoutAnEnemyItLogsAndDoesNothing) {
    Ground();
    agent = Walker("Police", "Police", {0, 0, 0});
    Tagged("Point", "PlayerPoint", {5, 0, 0});
    police = agent->gameObject()->AddComponent<PoliceCatchManager>();
    // A second spans about five checks, yet the message may appear only once.
    StepSeconds(1.f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(Log::Count("Police: the chase needs an Enemy, a PlayerPoint and its own navigation agent"), 1);
}

TEST_F(PoliceCatchTest, ArrestZoneStopsAnArrivingPoliceAgentAndStartsItsAnimation) {
    Ground();
    SceneObject* zone = Zone("Hideout", {0, 0, 0});
    zone->AddComponent<PoliceManReached>();
    NavMeshAgent* officer = Walker("Officer", "Police", {-8, 0, 0});
    auto* officerAnimator = officer->gameObject()->AddComponent<Animator>();
    NavMeshAgent* thief = Walker("Thief", "Enemy", {8, 0, 0});
    auto* thiefAnimator = thief->gameObject()->AddComponent<Animator>();
    ASSERT_TRUE(officer->SetDestination({4, 0, 0}));
    ASSERT_TRUE(thief->SetDestination({-4, 0, 0}));

    ASSERT_TRUE(StepUntil([&] { return !officer->enabled(); }, 5.f));
    // Stopped as it entered: its box reaches into the zone, its centre is short of it.
    EXPECT_LT(officer->transform().position().x, -1.f);
    // The zone's near edge is at x = -1 and the walker's box reaches 0.5 ahead of its centre, so
    // first contact comes near -1.5; the bounds leave room for a frame's travel.
    EXPECT_GT(officer->transform().position().x, -1.6f);
    EXPECT_EQ(officerAnimator->GetInteger("val"), 1);
    StepSeconds(4.f);
    EXPECT_NEAR(thief->transform().position().x, -4.f, 0.05f) << "only the police is stopped";
    EXPECT_TRUE(thief->enabled());
    EXPECT_EQ(thiefAnimator->GetInteger("val"), 0);
}

TEST_F(PoliceCatchTest, BackupHeadsForWhereTheEnemyStoodOnTheFirstFrame) {
    Ground();
    Tagged("Thief", "Enemy", {6, 0, -4});
    NavMeshAgent* backup = Walker("Backup", "Police", {-6, 0, 4});
    backup->gameObject()->AddComponent<TestingScript>();
    Step();
    EXPECT_EQ(backup->destination(), Vector3(6, 0, -4));
    StepSeconds(6.f);
    EXPECT_LT(Vector3::Distance(backup->transform().position(), {6, 0, -4}), 0.1f);
}

} // namespace
} // namespace tf::test
