// The robot's zone handler: the finish, the spray over unfinished fields while flying, and the tractor zone.
#include "mission/TriggerObjectWithRobot.h"

#include "ZoneFixture.h"
#include "mission/PlowingScript.h"
#include "platform/packages/FlyingCharacter.h"

namespace tf::test {
namespace {

// Moves a flying robot into and out of trigger zones and checks what its handler does to the
// level-complete menu, the spray, the tractor and the object lists. Each test stores a scene
// lambda that Play runs, so the pointers filled in there are usable only afterwards. MoveTo then
// places the robot, and the steps that follow let the handler receive enter, stay and exit. The
// handler keeps IsOnce and done from one zone to the next, so the order of visits matters.
class TriggerObjectWithRobotTest : public ZoneFixture {
protected:
    // The flying robot on the ground at the origin, with its handler and spray effect.
    void BuildRobot(Engine& e) {
        Ground();
        robot = e.CreateObject("Robot");
        // The batch stays open until BuildRobot returns, so Particles is assigned before it
        // closes.
        auto batch = e.BatchActivation();
        flight = robot->AddComponent<FlyingCharacter>();
        handler = robot->AddComponent<TriggerObjectWithRobot>();
        spray = robot->CreateChild("Spray");
        spray->SetActive(false);
        handler->Particles = spray;
    }
    Rigidbody* body() { return robot->GetComponent<Rigidbody>(); }

    SceneObject *robot = nullptr, *spray = nullptr;
    FlyingCharacter* flight = nullptr;
    TriggerObjectWithRobot* handler = nullptr;
};

TEST_F(TriggerObjectWithRobotTest, EnteringAndStayingInTheFinishAsksForLevelCompleteOnce) {
    scene = [&](Engine& e) {
        BuildRobot(e);
        Zone("Finish", "Finish", {10, 1, 0}, {4, 4, 4});
    };
    Play(5);
    Step(5);
    MoveTo(robot, {10, 0, 0});
    // Showings advances time, so the two checks after it see the robot at 1.4 seconds: already
    // held and with IsOnce cleared, but with no menu yet. The next call runs on to 4.4 seconds and
    // must find a single showing although the robot stays in the zone.
    EXPECT_EQ(Showings(g.levelCompleteMenu, 1.4f), 0);
    EXPECT_FALSE(handler->IsOnce);
    EXPECT_TRUE(body()->isKinematic());
    EXPECT_EQ(Showings(g.levelCompleteMenu, 3.f), 1);
}

TEST_F(TriggerObjectWithRobotTest, InFreeDriveTheFinishNeitherHoldsTheRobotNorCompletes) {
    scene = [&](Engine& e) {
        BuildRobot(e);
        Zone("Finish", "Finish", {10, 1, 0}, {4, 4, 4});
    };
    Play(5, "free");
    Step(5);
    MoveTo(robot, {10, 0, 0});
    EXPECT_EQ(Showings(g.levelCompleteMenu, 4.f), 0);
    // IsOnce staying true shows that the finish was not taken at all, rather than that the menu
    // was merely late.
    EXPECT_TRUE(handler->IsOnce);
    EXPECT_FALSE(body()->isKinematic());
}

TEST_F(TriggerObjectWithRobotTest, SprayShowsOnlyWhileFlyingOverAnUnfinishedField) {
    // Flight and an unfinished field are needed together. The second row takes away the flight and
    // the third the unfinished field, and either is enough to keep the spray off.
    const struct {
        bool flying, fieldDone, sprays;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flying) + " " + std::to_string(c.fieldDone));
        scene = [&](Engine& e) {
            BuildRobot(e);
            Zone("SprayField", "Effects", {10, 3, 0}, {6, 8, 6});
        };
        Play(15);
        Step(5);
        if (c.flying) flight->ToggleFlight();
        StepSeconds(2.f);
        ASSERT_EQ(flight->fly, c.flying);
        // Done is static and outlives a scene, so each row sets it again before the robot enters
        // the field.
        PlowingScript::Done = c.fieldDone;
        // Keeping the current height lets the robot enter in the air or on the ground, as the row
        // asks.
        MoveTo(robot, {10, robot->transform().position().y, 0});
        Step(3);
        EXPECT_EQ(spray->activeSelf(), c.sprays);
        // Two of the rows arrive here with the spray off. Turning it on by hand makes the exit
        // check meaningful for them too.
        spray->SetActive(true);
        MoveTo(robot, {-10, robot->transform().position().y, 0});
        Step();
        EXPECT_FALSE(spray->activeSelf()) << "leaving the field hides the spray";
    }
}

TEST_F(TriggerObjectWithRobotTest, OneSecondInTheTractorZoneBringsTheVehicleToTheStartAndRemovesTheZone) {
    SceneObject *zone = nullptr, *marker = nullptr, *crops = nullptr;
    scene = [&](Engine& e) {
        BuildRobot(e);
        zone = Zone("TractorZone", "TractorEnter", {10, 1, 0}, {4, 4, 4});
        marker = e.CreateObject("SprayMarker");
        marker->SetActive(false);
        crops = e.CreateObject("Crops");
        handler->ActiveObjects = {marker};
        handler->DeactiveObjects = {crops};
    };
    Play(5);
    SceneObject* tractor = g.levels->selectPlayer.get();
    ASSERT_NE(tractor, nullptr);
    // Hidden and far from the start pose, so that both the activation and the move can be seen
    // later.
    tractor->SetActive(false);
    tractor->transform().SetPosition({50, 0, 50});
    Step(5);

    MoveTo(robot, {10, 0, 0});
    // 0.9 seconds falls short of the one-second stay, and 0.9 + 0.2 = 1.1 passes it, which
    // brackets the moment of the switch.
    StepSeconds(0.9f);
    EXPECT_TRUE(zone->activeSelf());
    EXPECT_FALSE(tractor->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(tractor->activeSelf());
    EXPECT_EQ(tractor->transform().position(), Vector3(5, 0, 0)) << "the level's start pose";
    EXPECT_EQ(Stage(), 1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(crops->activeSelf());
    EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
    EXPECT_EQ(Log::Count("ActivePlayerAtPosition"), 1);
}

TEST_F(TriggerObjectWithRobotTest, LeavingTheTractorZoneEarlyTakesTheVehicleAwayAndTheNextZoneActsOnItsFirstStay) {
    SceneObject *first = nullptr, *second = nullptr, *marker = nullptr, *crops = nullptr;
    scene = [&](Engine& e) {
        BuildRobot(e);
        first = Zone("TractorZoneA", "TractorEnter", {10, 1, 0}, {4, 4, 4});
        second = Zone("TractorZoneB", "TractorEnter", {30, 1, 0}, {4, 4, 4});
        marker = e.CreateObject("SprayMarker");
        crops = e.CreateObject("Crops");
        // The crops start off and the marker on, the reverse of what leaving early must produce,
        // so both switches are visible.
        crops->SetActive(false);
        handler->ActiveObjects = {marker};
        handler->DeactiveObjects = {crops};
    };
    Play(25);
    SceneObject* tractor = g.levels->selectPlayer.get();
    tractor->transform().SetPosition({50, 0, 50});
    Step(5);
    MoveTo(robot, {10, 0, 0});
    StepSeconds(0.5f);
    MoveTo(robot, {-10, 0, 0});
    Step();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(Stage(), 0);
    EXPECT_FALSE(tractor->activeSelf());
    EXPECT_EQ(tractor->transform().position(), Vector3(25, 0, 0)) << "the level's start pose";
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(crops->activeSelf());
    EXPECT_FALSE(handler->done);

    // The half second's routines still finish and set the flag.
    StepSeconds(1.f);
    EXPECT_TRUE(handler->done);
    // With done already true the second zone needs no further second of waiting: one step enters
    // and the next acts. It removes the zone the robot stands in and leaves the first one alone.
    MoveTo(robot, {30, 0, 0});
    Step(); // enter
    EXPECT_TRUE(second->activeSelf());
    Step(); // first stay
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(tractor->activeSelf());
}

TEST_F(TriggerObjectWithRobotTest, AfterTheFinishTheTractorZoneNoLongerSwitchesTheObjectLists) {
    SceneObject* marker = nullptr;
    scene = [&](Engine& e) {
        BuildRobot(e);
        Zone("TractorZone", "TractorEnter", {10, 1, 0}, {4, 4, 4});
        marker = e.CreateObject("SprayMarker");
        marker->SetActive(false);
        handler->ActiveObjects = {marker};
    };
    Play(5);
    // Puts the handler in the state the finish leaves behind, without visiting one. The tractor
    // must still arrive, while the marker stays off.
    handler->IsOnce = false;
    MoveTo(robot, {10, 0, 0});
    StepSeconds(1.2f);
    EXPECT_TRUE(g.levels->selectPlayer->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
}

} // namespace
} // namespace tf::test
