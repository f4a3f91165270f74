/*
 * Runs a train along spline tracks and compares its motion with figures worked out by hand. The
 * slider input is a fraction of maxSpeed that the train works up to at its acceleration; speed
 * advances the distance along the current track, and the transform follows the point at that
 * distance. The hand brake overrides the slider, a junction can change the track, and an open end
 * stops the train. The figures depend on the limits set in MakeTrain.
 */
#include "common/EngineFixture.h"
#include "platform/packages/TrainController.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class TrainControllerTest : public EngineFixture {
protected:
    SplineTrack* MakeTrack(const char* name, std::vector<Vector3> points) {
        auto* t = engine->CreateObject(name)->AddComponent<SplineTrack>();
        t->SetPoints(std::move(points));
        return t;
    }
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

    // Input above 1 is clamped to 1. Going from 5 to 10 m/s takes 2.5 s, and the run ends near
    // 87.5 m, well short of the track's end at 200 m.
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

    train->PullHandBrake();
    EXPECT_TRUE(train->handBrakePulled());
    // Braking at 5 m/s squared takes 10 m/s down to 5 after one second and to zero after two; the
    // next wait leaves half a second to spare.
    StepSeconds(1.f);
    EXPECT_NEAR(train->speed(), 5.f, 0.01f);
    StepSeconds(1.5f);
    EXPECT_EQ(train->speed(), 0.f);
    const float stoppedAt = train->distance;
    // The slider still asks for full speed, so only the brake is holding the train.
    StepSeconds(3.f);
    EXPECT_EQ(train->distance, stoppedAt);

    // The earlier slider setting applies again without being repeated: one second at 2 m/s squared
    // gives 2 m/s.
    train->ReleaseHandBrake();
    StepSeconds(1.f);
    EXPECT_NEAR(train->speed(), 2.f, 0.01f);
    EXPECT_GT(train->distance, stoppedAt);
}

TEST_F(TrainControllerTest, JunctionSwitchPicksTheBranch) {
    for (bool useJunction : {true, false}) {
        SCOPED_TRACE(useJunction);
        // Replacing the engine destroys the previous case's scene, so its tracks, junction and
        // train cannot affect this one.
        engine = std::make_unique<Engine>();
        SplineTrack* main = MakeTrack("Main", {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        SplineTrack* branch = MakeTrack("Branch", {{0, 0, 40}, {5, 0, 55}, {20, 0, 65}, {40, 0, 70}});
        auto* junction = engine->CreateObject("Junction")->AddComponent<TrackJunction>();
        junction->from = main;
        junction->atDistance = 40.f;
        junction->branch = branch;
        junction->UseJunction = useJunction;

        TrainController* train = MakeTrain(main);
        // Starts 10 m before the junction. Eight seconds cover 25 m of speeding up plus 30 m at
        // full speed, so the train passes the junction and, on the main track, ends near 85 m,
        // before the end at 100 m.
        train->distance = 30.f;
        train->SetSpeedInput(1.f);
        StepSeconds(8.f);
        const Vector3 p = train->transform().position();
        if (useJunction) {
            EXPECT_EQ(train->track.get(), branch);
            EXPECT_GT(p.x, 10.f);
            // Once the train has switched, its distance is measured along the branch, so the
            // position is looked up there.
            EXPECT_LT(Vector3::Distance(p, branch->PositionAt(train->distance)), 1e-3f);
        } else {
            EXPECT_EQ(train->track.get(), main);
            EXPECT_NEAR(p.x, 0.f, 1e-3f);
            EXPECT_GT(p.z, 60.f);
        }
        // Switching behind the train changes nothing.
        junction->UseJunction = !useJunction;
        SplineTrack* on = train->track.get();
        StepSeconds(1.f);
        EXPECT_EQ(train->track.get(), on);
    }
}

TEST_F(TrainControllerTest, OpenTrackEndStopsTheTrain) {
    SplineTrack* line = MakeTrack("Line", {{0, 0, 0}, {0, 0, 20}});
    TrainController* train = MakeTrain(line);
    train->SetSpeedInput(1.f);
    // The train needs about 4.5 s for the 20 m. Afterwards the distance stays at the track's
    // length and the speed at zero, even though the slider still asks for full speed.
    StepSeconds(10.f);
    EXPECT_NEAR(train->distance, 20.f, 1e-3f);
    EXPECT_EQ(train->speed(), 0.f);
    EXPECT_LT(Vector3::Distance(train->transform().position(), {0, 0, 20}), 1e-3f);
}

} // namespace
} // namespace tf::test
