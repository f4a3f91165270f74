// The tuned drone prefab under real physics at the 0.02 s step.
#include "DroneFixture.h"

#include "platform/math/Vector3.h"

#include <algorithm>

namespace tf::test {
namespace {

class DroneFlight : public DroneFixture {
protected:
    float TiltDegrees() const { return Vector3::Angle(drone->transform().up(), Vector3::up()); }
};

TEST_F(DroneFlight, HoversWithinASmallBandForTenSeconds) {
    Ground();
    Drone({0.f, 1.f, 0.f});
    Step(50); // takes up its own weight: sinks a little, once
    const Vector3 settled = Position();
    EXPECT_NEAR(settled.y, 1.f, 0.15f);
    float worstDrift = 0.f, worstTilt = 0.f;
    for (int s = 0; s < 500; ++s) {
        Step();
        worstDrift = std::max(worstDrift, Vector3::Distance(Position(), settled));
        worstTilt = std::max(worstTilt, TiltDegrees());
    }
    EXPECT_LT(worstDrift, 0.02f);
    EXPECT_LT(worstTilt, 0.5f);
}

TEST_F(DroneFlight, StopsASidewaysDriftInEitherSideMode) {
    Ground();
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Step(50);
    for (bool realistic : {false, true}) {
        SCOPED_TRACE(realistic ? "tilting" : "direct push");
        c->realisticSideAdjustment = realistic;
        // Tilting sideways works like tilting forward, so it takes the forward loop's gain.
        if (realistic) c->xPid = PID(0.03, 0.0, 0.0);
        c->Body()->SetVelocity({1.f, 0.f, 0.f});
        Step(10);
        // Tilting corrects by rolling against the drift; the direct push keeps the drone level.
        if (realistic) EXPECT_GT(TiltDegrees(), 1.f);
        else EXPECT_LT(TiltDegrees(), 0.1f);
        Step(190);
        EXPECT_LT(c->Body()->velocity().magnitude(), 0.02f);
        EXPECT_LT(TiltDegrees(), 0.5f);
        EXPECT_NEAR(Position().y, 0.9f, 0.1f);
    }
}

TEST_F(DroneFlight, FliesForwardAndTurnsOntoTheHeading) {
    Ground();
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Step(50);
    Key(KeyCode::W, true);
    Step(150);
    Key(KeyCode::W, false);
    EXPECT_GT(Position().z, 2.f);
    EXPECT_NEAR(Position().x, 0.f, 0.01f);
    EXPECT_GT(Position().y, 0.8f);

    Key(KeyCode::D, true);
    Step(25);
    Key(KeyCode::D, false);
    Step(200);
    // Half a second to the right, then it settles: the body faces the new heading and stands still.
    const Vector3 heading = c->DesiredDirection();
    EXPECT_GT(heading.x, 0.3f);
    EXPECT_LT(Vector3::Angle(drone->transform().forward(), heading), 2.f);
    EXPECT_LT(c->Body()->velocity().magnitude(), 0.05f);
}

} // namespace
} // namespace tf::test
