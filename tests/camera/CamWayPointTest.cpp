/*
 * Sends a navigating camera along a chain of stops, each handing it the next destination when it
 * arrives, until the last one hides it. The tests give only the first destination themselves and
 * then watch the agent's destination change. Other bodies must not set the chain off, and a stop
 * without a successor must leave the camera as it is.
 */
#include "camera/CamWayPointController.h"

#include "leftover/LeftoverFixture.h"

namespace tf::test {
namespace {

// A fly-by over three stops: the camera is sent from stop to stop and hidden at the last.
class CamWayPointTest : public LeftoverFixture {
protected:
    CamWayPointController* Stop(const std::string& name, const Vector3& at) {
        return Zone(name, at)->AddComponent<CamWayPointController>();
    }
    void SetUp() override {
        Ground();
        first = Stop("Stop0", {-6, 0, 0});
        second = Stop("Stop1", {6, 0, 0});
        last = Stop("Stop2", {6, 0, 8});
        first->nextDestinationPoint = second->gameObject();
        second->nextDestinationPoint = last->gameObject();
        last->isLastDestination = true;
        // Names a next stop on purpose, to show that being last takes precedence over it.
        last->nextDestinationPoint = first->gameObject();
        flyBy = Walker("FlyByCamera", CamWayPointController::kCinematicTag, {-12, 0, 0});
    }

    CamWayPointController* first = nullptr;
    CamWayPointController* second = nullptr;
    CamWayPointController* last = nullptr;
    NavMeshAgent* flyBy = nullptr;
};

TEST_F(CamWayPointTest, TheCameraIsSentFromStopToStopAndHiddenAtTheLast) {
    Step();
    // The test never assigns the camera to the stop; after one frame the stop has found it.
    EXPECT_EQ(first->cinematicCam.get(), flyBy->gameObject());
    ASSERT_TRUE(flyBy->SetDestination({-6, 0, 0}));
    // The destination is watched, not the position, since it changes at the moment a stop takes
    // over.
    ASSERT_TRUE(StepUntil([&] { return flyBy->destination() == Vector3(6, 0, 0); }, 5.f));
    ASSERT_TRUE(StepUntil([&] { return flyBy->destination() == Vector3(6, 0, 8); }, 10.f));
    // The last stop hides the camera, whatever it names as next.
    ASSERT_TRUE(StepUntil([&] { return !flyBy->gameObject()->activeSelf(); }, 10.f));
    // Had the last stop followed its own link, this would be the first stop at (-6, 0, 0).
    EXPECT_EQ(flyBy->destination(), Vector3(6, 0, 8));
}

TEST_F(CamWayPointTest, OtherBodiesPassTheStops) {
    // Its straight line runs from z = 2 to z = 0, passing 1.5 m from the first stop and 0.5 m from
    // the second.
    NavMeshAgent* tractor = Walker("Tractor", "Player", {-12, 0, 2});
    ASSERT_TRUE(tractor->SetDestination({12, 0, 0}));
    StepSeconds(8.f);
    EXPECT_EQ(tractor->destination(), Vector3(12, 0, 0));
    // The camera was given no destination here, so a path could only come from a stop that reacted
    // to the tractor.
    EXPECT_FALSE(flyBy->hasPath());
}

TEST_F(CamWayPointTest, AStopWithNowhereToGoLogsAndLeavesTheCamera) {
    first->nextDestinationPoint = nullptr;
    ASSERT_TRUE(flyBy->SetDestination({-6, 0, 0}));
    StepSeconds(5.f);
    // The camera keeps the destination the test gave it, which is the stop itself.
    EXPECT_EQ(flyBy->destination(), Vector3(-6, 0, 0));
    EXPECT_TRUE(flyBy->gameObject()->activeSelf());
    EXPECT_TRUE(Log::Contains("Fly-by stop Stop0 has no next stop or the camera no navigation agent"));
}

} // namespace
} // namespace tf::test
