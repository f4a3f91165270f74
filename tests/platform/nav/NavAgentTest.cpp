/*
 * Sends NavMeshAgent on whole journeys through small scenes. A test lays ground or platforms,
 * creates an agent on them, sets a destination and steps the engine frame by frame. The ground has
 * to exist before the agent is added, because the agent looks for the mesh at that moment.
 * SetDestination plans at once, so path and status can be read before the first step, while travel
 * waits for the steps.
 */
#include "platform/engine/Log.h"
#include "platform/nav/NavFixture.h"
#include "platform/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class NavAgentTest : public NavFixture {
protected:
    NavMeshAgent* AddAgent(const Vector3& at) {
        // The log checks further down look for this object name in the messages.
        SceneObject* o = engine->CreateObject("Agent");
        // The position has to be set before the component is added, since adding it places the
        // agent on the mesh near where the object stands.
        o->transform().SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavAgentTest, ReachesItsDestinationAroundAWallAtItsSpeed) {
    AddGround({0, 0, 0}, 24.f, 24.f);
    AddWall(kWallCenter, kWallSize);
    NavMeshAgent* agent = AddAgent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line is 10 long, so a greater distance shows that the path bends around the
    // wall.
    EXPECT_GT(agent->remainingDistance(), 10.f);

    Transform& t = agent->transform();
    float fastest = 0.f;
    int frames = 0;
    // The cap of 1000 frames, 20 s at 0.02 s each, ends the loop if the agent gets stuck. Arrival
    // ends it sooner, because the path is dropped then.
    for (; frames < 1000 && agent->hasPath(); ++frames) {
        const Vector3 before = t.position();
        Step();
        // Distance per frame over the frame time gives the speed, so 0.02 has to match the time
        // that Step advances.
        fastest = std::max(fastest, Vector3::Distance(before, t.position()) / 0.02f);
        ASSERT_GT(FlatDistanceToBox(t.position(), kWallCenter, kWallSize), 0.4f) << "frame " << frames;
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(t.position(), {5, 0, 0}), 0.05f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_LE(fastest, agent->speed + 1e-3f);
    // About 16 m at 3.5 m/s with speeding up and braking: well under 10 s.
    EXPECT_GT(frames, 200);
    EXPECT_LT(frames, 500);
}

TEST_F(NavAgentTest, TurnsToFaceItsMotion) {
    AddGround({0, 0, 0}, 30.f, 30.f);
    NavMeshAgent* agent = AddAgent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({0, 0, -10}));
    StepSeconds(1.f);
    // Turning 180 degrees at 120 degrees a second is not done after one second.
    EXPECT_GT(Vector3::Angle(agent->transform().forward(), Vector3::back()), 30.f);
    // The half turn takes 180 / 120 = 1.5 s. After one second about 60 degrees are left, and after
    // two it is complete.
    StepSeconds(1.f);
    EXPECT_LT(Vector3::Angle(agent->transform().forward(), Vector3::back()), 1.f);
}

TEST_F(NavAgentTest, StopsShortByItsStoppingDistance) {
    AddGround({0, 0, 0}, 30.f, 30.f);
    NavMeshAgent* agent = AddAgent({-8, 0, 0});
    agent->stoppingDistance = 2.f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    StepSeconds(8.f);
    EXPECT_NEAR(agent->transform().position().x, 6.f, 0.05f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // Waiting at the stopping distance keeps the path, unlike reaching the destination itself,
    // which clears it.
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(NavAgentTest, NewDestinationReplansAndStoppedOrDisabledAgentHolds) {
    AddGround({0, 0, 0}, 30.f, 30.f);
    NavMeshAgent* agent = AddAgent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    StepSeconds(1.f);
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    EXPECT_EQ(agent->destination(), Vector3(0, 0, 10));

    agent->isStopped = true;
    StepSeconds(1.f);
    // The position is taken after a second of being stopped, so that any braking is over before it
    // is compared.
    const Vector3 held = agent->transform().position();
    StepSeconds(0.5f);
    EXPECT_EQ(agent->transform().position(), held);
    EXPECT_TRUE(agent->hasPath());

    agent->isStopped = false;
    agent->SetEnabled(false);
    StepSeconds(1.f);
    EXPECT_EQ(agent->transform().position(), held);
    // Stopping keeps the path, but disabling drops it, so the agent needs a new SetDestination
    // after it is enabled again.
    EXPECT_FALSE(agent->hasPath());

    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    StepSeconds(6.f);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {0, 0, 10}), 0.05f);
}

TEST_F(NavAgentTest, ReplansWhenAWallAppearsOnItsWay) {
    AddGround({0, 0, 0}, 24.f, 24.f);
    NavMeshAgent* agent = AddAgent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // Two corners, the start and the end, mean a straight path, so the wall added below stands
    // right across it.
    EXPECT_EQ(agent->path().corners.size(), 2u);
    Step();
    // No new SetDestination follows. The agent has to notice the changed mesh and plan again by
    // itself.
    AddWall(kWallCenter, kWallSize);
    for (int i = 0; i < 600 && agent->hasPath(); ++i) {
        Step();
        ASSERT_GT(FlatDistanceToBox(agent->transform().position(), kWallCenter, kWallSize), 0.4f) << "frame " << i;
    }
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {5, 0, 0}), 0.05f);
}

TEST_F(NavAgentTest, SnapsOntoTheMeshWhenEnabledAndRefusesOffIt) {
    AddGround({0, 0, 0}, 10.f, 10.f);
    // Starts 1.5 above the ground and has to be pulled down onto it without a single step.
    NavMeshAgent* above = AddAgent({1, 1.5f, 1});
    EXPECT_TRUE(above->isOnNavMesh());
    EXPECT_NEAR(above->transform().position().y, 0.f, 0.05f);

    NavMeshAgent* far = AddAgent({40, 0, 0});
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_TRUE(Log::Contains("NavMeshAgent on 'Agent' is not close enough to the navigation mesh"));
    // Off the mesh the call is refused, and the agent stays where it was put, even while the
    // engine runs.
    EXPECT_FALSE(far->SetDestination({0, 0, 0}));
    EXPECT_TRUE(Log::Contains("SetDestination: NavMeshAgent 'Agent' is not on the navigation mesh"));
    StepSeconds(1.f);
    EXPECT_EQ(far->transform().position(), Vector3(40, 0, 0));
}

TEST_F(NavAgentTest, UnreachableDestinationTakesItToTheNearestPoint) {
    // The platforms span x from -10 to -2 and from 2 to 10, with their tops at y = 0. The gap of 4
    // between them cannot be crossed.
    AddPlatform({-6, -0.5f, 0}, {8, 1, 8});
    AddPlatform({6, -0.5f, 0}, {8, 1, 8});
    NavMeshAgent* agent = AddAgent({-8, 0, 0});
    // The call still succeeds when the goal is out of reach, and the partial status tells the
    // caller so.
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    StepSeconds(5.f);
    const Vector3 p = agent->transform().position();
    // The walk ends just short of the edge at x = -2, and the path is cleared there as on a normal
    // arrival.
    EXPECT_GT(p.x, -3.5f);
    EXPECT_LT(p.x, -2.f);
    EXPECT_FALSE(agent->hasPath());
}

} // namespace
} // namespace tf::test
