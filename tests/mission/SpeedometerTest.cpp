// The HUD's speedometer: the speed of whatever the player drives, in whole km/h, with its bar.
#include "mission/Speedometer.h"

#include "platform/packages/FlyingCharacter.h"
#include "platform/packages/VehicleFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace tf::test {
namespace {

// Owns a wired speedometer, so a test only adds something to drive and compares the text and bar
// after stepping.
class SpeedometerTest : public VehicleFixture {
protected:
    SpeedometerTest() {
        SceneObject* o = engine->CreateObject("Speedometer");
        // Readout and bar are assigned while the batch is open, so the component does not become
        // active without them.
        auto batch = engine->BatchActivation();
        speedometer = o->AddComponent<Speedometer>();
        // The assignment runs right to left: the fixture keeps the plain pointer and the component
        // gets the same object.
        speedometer->readout = readout = o->CreateChild("SpeedText")->AddComponent<ui::Text>();
        speedometer->bar = bar = o->CreateChild("SpeedBar")->AddComponent<ui::Image>();
    }
    // Rounds to the nearest whole number, halves upwards for positive speeds: 0.4 gives "0 km/h"
    // and 12.5 gives "13 km/h".
    static std::string Kmh(float speed) { return std::to_string(std::lround(speed)) + " km/h"; }

    Speedometer* speedometer = nullptr;
    ui::Text* readout = nullptr;
    ui::Image* bar = nullptr;
};

TEST_F(SpeedometerTest, ShowsTheDrivenVehiclesSpeedEachFrameAndZeroAtRest) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning{});
    // Half a second for the tractor to settle on the ground before its rest speed is read.
    Step(25);
    EXPECT_EQ(readout->text, "0 km/h");
    EXPECT_NEAR(bar->fillAmount(), 0.f, 1e-3f);

    Hold(DriveAction::Accelerate);
    float last = 0.f;
    for (int second = 1; second <= 4; ++second) {
        SCOPED_TRACE(second);
        StepSeconds(1.f);
        // Guards the checks below: with a standing tractor, a frozen readout would pass them.
        EXPECT_GT(tractor->speedKmh(), last + 1.f) << "not speeding up";
        last = tractor->speedKmh();
        EXPECT_EQ(readout->text, Kmh(last));
        // The bar shows the share of the vehicle's own top speed, so half of topSpeedKmh fills it
        // halfway, and it is capped at 1.
        EXPECT_NEAR(bar->fillAmount(), std::min(1.f, last / tractor->tuning.topSpeedKmh), 1e-4f);
    }
    EXPECT_GT(last, 10.f);

    Hold(DriveAction::Accelerate, false);
    Hold(DriveAction::Brake);
    // Braking to 0.4 km/h is enough, because anything under 0.5 rounds to zero. The frame limit
    // ends the loop if the brakes fail to slow the tractor.
    for (int frame = 0; frame < 500 && tractor->speedKmh() > 0.4f; ++frame) Step();
    Hold(DriveAction::Brake, false);
    Step();
    EXPECT_EQ(readout->text, "0 km/h");
}

TEST_F(SpeedometerTest, CountsOnlySpeedOverTheGround) {
    // Dropped from high up, the tractor falls fast with no speed along the ground.
    VehicleController* tractor = Machine("Tractor", VehicleTuning{}, {0.f, 30.f, 0.f});
    auto* body = tractor->GetComponent<Rigidbody>();
    StepSeconds(1.f);
    // The factor 3.6 turns metres per second into km/h. The assertion makes sure there is a large
    // vertical speed for the readout to leave out.
    ASSERT_GT(std::fabs(body->velocity().y) * 3.6f, 20.f) << "not falling";
    EXPECT_EQ(readout->text, "0 km/h");

    // A sideways push while it falls shows just that push.
    body->SetVelocity({3.f, body->velocity().y, 4.f});
    Step();
    // Read back after the step, so whatever physics did to the push in that frame is in the
    // expected value too. The push itself is 5 m/s along the ground (3 and 4 at right angles), or
    // 18 km/h.
    const Vector3 v = body->velocity();
    EXPECT_EQ(readout->text, Kmh(std::sqrt(v.x * v.x + v.z * v.z) * 3.6f));
    // The vehicle's own speedKmh() is far higher during the fall, so the speedometer cannot simply
    // pass it on.
    EXPECT_LT(speedometer->shownKmh(), tractor->speedKmh() - 20.f);
}

TEST_F(SpeedometerTest, FollowsASwitchOfVehicleAndTheRobotWhileOneIsOut) {
    VehicleController* first = Machine("Tractor", VehicleTuning{});
    VehicleController* second = Machine("Harvester", VehicleTuning{}, {12.f, 0.f, 0.f});
    // Put away from the start, so one vehicle at a time is out.
    second->gameObject()->SetActive(false);
    Step(25);
    Hold(DriveAction::Accelerate);
    StepSeconds(2.f);
    ASSERT_GT(first->speedKmh(), 5.f);
    EXPECT_EQ(readout->text, Kmh(first->speedKmh()));

    // Released before the switch, so the second vehicle appears at rest and a nonzero readout
    // could only come from the first.
    Hold(DriveAction::Accelerate, false);
    first->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(readout->text, "0 km/h") << "still showing the vehicle put away";

    SceneObject* robot = engine->CreateObject("Robot");
    robot->transform().SetPosition({-12.f, 0.f, 0.f});
    auto* flight = robot->AddComponent<FlyingCharacter>();
    Hold(DriveAction::Accelerate);
    StepSeconds(2.f);
    // The same controls drive the standing vehicle too; the robot's walk is what is shown.
    ASSERT_GT(second->speedKmh(), 5.f);
    EXPECT_EQ(readout->text, Kmh(flight->walkSpeed * 3.6f));
    // The bar's full scale changes with what is driven: for the robot it is flySpeed, so walking
    // at a quarter of that fills a quarter.
    EXPECT_NEAR(bar->fillAmount(), flight->walkSpeed / flight->flySpeed, 0.02f);
}

} // namespace
} // namespace tf::test
