/*
 * Drives trains along spline tracks by stepping the engine and compares speed, distance and
 * position with values worked out by hand. The speed input sets a share of the top speed, the
 * train gains or loses speed towards it at fixed rates, and the distance covered along its current
 * track decides where its object stands. A junction can replace that track on the way, after which
 * the distance is measured along the new one. Further tests cover the hand brake and the end of an
 * open track.
 */
#include "platform/packages/TrainController.h"
#include "common/EngineFixture.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class TrainControllerTest : public EngineFixture {
protected:
    // Each track gets its own object, which is left unmoved, so the points given are also world
    // positions.
    SplineTrack* MakeTrack(const char* name, std::vector<Vector3> points) {
        auto* t = engine->CreateObject(name)->AddComponent<SplineTrack>();
        t->SetPoints(std::move(points));
        return t;
    }
    // The round figures keep the sums simple: full speed takes 5 s to reach, and braking from it
    // takes 2 s.
    TrainController* MakeTrain(SplineTrack* on) {
        auto* train = engine->CreateObject("Train")->AddComponent<TrainController>();
        train->track = on;
        train->maxSpeed = 10.f;
        train->acceleration = 2.f;
        train->brakeDeceleration = 5.f;
        return train;
    }
};

TEST_F(TrainControllerTest, SliderSpeedMovesTheTrainAlongTheTrack) {
    SplineTrack* line = MakeTrack("Line", {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    TrainController* train = MakeTrain(line);
    StepSeconds(1.f);
    EXPECT_EQ(train->distance, 0.f);

    train->SetSpeedInput(0.5f);
    StepSeconds(10.f);
    // Up to 5 m/s in 2.5 s at 2 m/s squared, then steady: 6.25 + 7.5 * 5 m.
    EXPECT_NEAR(train->speed(), 5.f, 1e-3f);
    EXPECT_NEAR(train->distance, 43.75f, 0.2f);
    EXPECT_LT(Vector3::Distance(train->transform().position(), {0, 0, train->distance}), 1e-3f);
    EXPECT_LT(Vector3::Angle(train->transform().forward(), Vector3::forward()), 0.1f);

    // Input above 1 is cut to 1, so the target becomes maxSpeed. Going from 5 to 10 m/s takes 2.5
    // s, half of the time given.
    train->SetSpeedInput(3.f);
    EXPECT_EQ(train->speedInput(), 1.f);
    StepSeconds(5.f);
    EXPECT_NEAR(train->speed(), 10.f, 1e-3f);
}

TEST_F(TrainControllerTest, HandBrakeStopsAndHoldsTheTrainUntilReleased) {
    SplineTrack* line = MakeTrack("Line", {{0, 0, 0}, {0, 0, 1000}});
    TrainController* train = MakeTrain(line);
    train->SetSpeedInput(1.f);
    StepSeconds(5.f);
    ASSERT_NEAR(train->speed(), 10.f, 1e-3f);

    // The speed input stays at 1 throughout, so the brake has to override it. At 5 m/s squared the
    // train is at 5 m/s after one second and stands after two.
    train->PullHandBrake();
    EXPECT_TRUE(train->handBrakePulled());
    StepSeconds(1.f);
    EXPECT_NEAR(train->speed(), 5.f, 0.01f);
    StepSeconds(1.5f);
    // Exactly zero: braking stops at standstill and does not run on into reverse.
    EXPECT_EQ(train->speed(), 0.f);
    const float stoppedAt = train->distance;
    StepSeconds(3.f);
    EXPECT_EQ(train->distance, stoppedAt);

    // The input was never reset, so the train pulls away by itself on release and reaches 2 m/s
    // after one second.
    train->ReleaseHandBrake();
    StepSeconds(1.f);
    EXPECT_NEAR(train->speed(), 2.f, 0.01f);
    EXPECT_GT(train->distance, stoppedAt);
}

TEST_F(TrainControllerTest, JunctionSwitchPicksTheBranch) {
    // Two identical lines side by side, 200 m apart; only the first one's junction is switched.
    struct Line {
        SplineTrack* main;
        SplineTrack* branch;
        TrackJunction* junction;
        TrainController* train;
    };
    Line lines[2];
    for (int i = 0; i < 2; ++i) {
        const float x = i * 200.f;
        Line& l = lines[i];
        l.main = MakeTrack("Main", {{x, 0, 0}, {x, 0, 50}, {x, 0, 100}});
        // The branch begins at the point 40 m along the main line, the same spot as atDistance, so
        // a train changing over does not jump.
        l.branch = MakeTrack("Branch", {{x, 0, 40}, {x + 5, 0, 55}, {x + 20, 0, 65}, {x + 40, 0, 70}});
        l.junction = engine->CreateObject("Junction")->AddComponent<TrackJunction>();
        l.junction->from = l.main;
        l.junction->atDistance = 40.f;
        l.junction->branch = l.branch;
        l.junction->UseJunction = i == 0;
    }
    for (Line& l : lines) {
        l.train = MakeTrain(l.main);
        // Each train starts 10 m before its junction and must run across it to be switched.
        l.train->distance = 30.f;
        l.train->SetSpeedInput(1.f);
    }
    // Reaching 10 m/s takes 5 s and 25 m, and 3 s more add 30 m. The straight train ends near 85
    // m, still short of the end of its line at 100 m.
    StepSeconds(8.f);

    const Vector3 switched = lines[0].train->transform().position();
    EXPECT_EQ(lines[0].train->track.get(), lines[0].branch);
    EXPECT_GT(switched.x, 10.f);
    // The distance must now be counted along the branch; with the main line's figure the positions
    // would not match.
    EXPECT_LT(Vector3::Distance(switched, lines[0].branch->PositionAt(lines[0].train->distance)), 1e-3f);

    const Vector3 straight = lines[1].train->transform().position();
    EXPECT_EQ(lines[1].train->track.get(), lines[1].main);
    EXPECT_NEAR(straight.x, 200.f, 1e-3f);
    EXPECT_GT(straight.z, 60.f);

    // Throwing a switch the train has already passed changes nothing.
    for (Line& l : lines) l.junction->UseJunction = !l.junction->UseJunction;
    StepSeconds(1.f);
    EXPECT_EQ(lines[0].train->track.get(), lines[0].branch);
    EXPECT_EQ(lines[1].train->track.get(), lines[1].main);
}

TEST_F(TrainControllerTest, OpenTrackEndStopsTheTrain) {
    SplineTrack* line = MakeTrack("Line", {{0, 0, 0}, {0, 0, 20}});
    TrainController* train = MakeTrain(line);
    train->SetSpeedInput(1.f);
    // The 20 m are covered in about 4.5 s, so for the rest of the time the train is held at the
    // end, with speed 0 even though the input still asks for full speed.
    StepSeconds(10.f);
    EXPECT_NEAR(train->distance, 20.f, 1e-3f);
    EXPECT_EQ(train->speed(), 0.f);
    EXPECT_LT(Vector3::Distance(train->transform().position(), {0, 0, 20}), 1e-3f);
}

} // namespace
} // namespace tf::test
