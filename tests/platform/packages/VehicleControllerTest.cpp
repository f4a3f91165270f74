// Driving: throttle, steering, brakes and reverse, stability, nitro, the disabled controller.
#include "VehicleFixture.h"

#include "platform/engine/Time.h"
#include "platform/input/InputModule.h"
#include "platform/physics/HeightfieldCollider.h"

namespace tf::test {
namespace {

using Vehicle = VehicleFixture;

// Drives vehicle presets through a simulated scene and checks the motion that results, mostly
// against ranges rather than exact values. The driving tests share one pattern: create a machine,
// set button states with Hold, advance time with Step or StepSeconds, then read back position,
// speed, steering and tilt. A button stays pressed across steps until Hold clears it, so a press
// made early in a test still acts later on. Tests that loop over cases reuse one scene, and
// therefore release the buttons, destroy the machine and step once before the next case.
TEST_F(Vehicle, StandsOnItsWheelsWithItsOriginOnTheGround) {
    // The machine is created 0.3 m above its expected resting height, so the two seconds cover the
    // drop as well as coming to rest.
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {0, 0.3f, 0});
    StepSeconds(2.f);
    EXPECT_NEAR(tractor->transform().position().y, 0.f, 0.05f);
    // Upright is a cosine, so 0.999 allows about 2.6 degrees of tilt.
    EXPECT_GT(Upright(tractor), 0.999f);
    EXPECT_LT(tractor->speedKmh(), 0.1f);
    // This has to abort the test on failure, because the loop below indexes wheels 0 to 3.
    ASSERT_EQ(tractor->wheelCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tractor->wheel(i).grounded) << i;
    // Front left sits ahead and to the left of the origin.
    EXPECT_GT(tractor->wheel(0).position.z, 0.5f);
    EXPECT_LT(tractor->wheel(0).position.x, -0.5f);
}

TEST_F(Vehicle, AcceleratePressedForThreeSecondsMovesForwardSeveralMetres) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    // Settle first, so that start is read at rest and the distance measured comes from the
    // throttle alone.
    StepSeconds(1.f);
    Vector3 start = tractor->transform().position();
    Hold(DriveAction::Accelerate);
    StepSeconds(3.f);
    Vector3 moved = tractor->transform().position() - start;
    EXPECT_GT(moved.z, 5.f);
    EXPECT_LT(Mathf::Abs(moved.x), 0.3f);
    EXPECT_GT(tractor->forwardSpeedKmh(), 15.f);
    EXPECT_GT(tractor->wheel(2).spinDegrees, 0.f);
}

TEST_F(Vehicle, ControlsShownAfterItStartedAreObeyed) {
    // Hidden before the machine exists, so its first second runs without active controls.
    // Accelerate is already marked as pressed during that time, which shows that the press counts
    // only once the HUD is active.
    controls->gameObject()->SetActive(false);
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    Hold(DriveAction::Accelerate);
    StepSeconds(1.f);
    const Vector3 start = tractor->transform().position();
    EXPECT_LT(tractor->speedKmh(), 0.1f);
    controls->gameObject()->SetActive(true);
    StepSeconds(2.f);
    EXPECT_GT((tractor->transform().position() - start).z, 2.f);
    EXPECT_EQ(tractor->controls.get(), controls);
}

TEST_F(Vehicle, SteersTowardsThePressedSide) {
    struct Case {
        DriveAction side;
        float yawSign; // left turns the heading towards -x: yaw decreases
    };
    for (Case c : {Case{DriveAction::Left, -1.f}, Case{DriveAction::Right, 1.f}}) {
        SCOPED_TRACE(c.yawSign);
        VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {c.yawSign * 30.f, 0, 0});
        StepSeconds(0.5f);
        Hold(DriveAction::Accelerate);
        Hold(c.side);
        StepSeconds(0.5f);
        EXPECT_GT(c.yawSign * tractor->steering(), 5.f);
        EXPECT_GT(c.yawSign * tractor->wheel(0).steerDegrees, 5.f);
        StepSeconds(2.5f);
        // Yaw wraps at 180 degrees, so the three seconds of turning must stay below half a circle;
        // beyond it the sign would flip and the check would fail.
        EXPECT_GT(c.yawSign * Yaw(tractor), 20.f);
        // Multiplying by yawSign folds both sides into one check. For the left case the tractor
        // starts at x = -30; ending at x = -32 gives -1 * (-32 + 30) = 2, which passes.
        EXPECT_GT(c.yawSign * (tractor->transform().position().x - c.yawSign * 30.f), 1.f);
        Hold(DriveAction::Accelerate, false);
        Hold(c.side, false);
        engine->Destroy(tractor->gameObject());
        Step();
    }
}

TEST_F(Vehicle, PresetsReachTheirTopSpeedAndTheHarvesterIsSlower) {
    struct Case {
        const char* name;
        VehicleTuning tuning;
        float low, high; // km/h after a long run
    };
    // The two speed ranges do not overlap, so meeting both also proves that the harvester is the
    // slower one, without comparing them directly.
    const Case cases[] = {{"tractor", VehicleTuning::FarmTractor(), 25.f, 30.f},
                          {"harvester", VehicleTuning::Harvester(), 15.f, 20.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleController* v = Machine(c.name, c.tuning);
        Hold(DriveAction::Accelerate);
        StepSeconds(15.f);
        EXPECT_GT(v->speedKmh(), c.low);
        EXPECT_LT(v->speedKmh(), c.high);
        EXPECT_GT(Upright(v), 0.99f);
        Hold(DriveAction::Accelerate, false);
        engine->Destroy(v->gameObject());
        Step();
    }
}

TEST_F(Vehicle, FullSteeringAtTopSpeedDoesNotRollTheTractorOver) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    Hold(DriveAction::Accelerate);
    StepSeconds(10.f);
    // The lean check below means little unless the turn starts near top speed, hence the abort.
    ASSERT_GT(tractor->speedKmh(), 24.f);
    Hold(DriveAction::Left);
    float lowest = 1.f;
    for (int i = 0; i < 400; ++i) {
        Step();
        // Keep the worst tilt over the whole turn; a check at the end alone would miss a brief
        // lean that recovers.
        lowest = Mathf::Min(lowest, Upright(tractor));
        // Confirms early on that the tractor is really turning. After all 400 steps the wrapped
        // yaw could have passed -180 and would no longer tell.
        if (i == 50) {
            EXPECT_LT(Yaw(tractor), -20.f);
        }
    }
    EXPECT_GT(lowest, 0.97f); // under 14 degrees of lean
}

TEST_F(Vehicle, StaysUprightAcrossAGentleSlope) {
    // A 10 degree side slope rising towards +x, 200 m long.
    SceneObject* hill = engine->CreateObject("Hill");
    hill->transform().SetPosition({-20, 0, -10});
    std::vector<float> heights;
    // Heights are stored row by row, and each row is the same ramp: 0, 1.76, 3.53, 5.29 and 7.05
    // m.
    for (int row = 0; row < 22; ++row)
        for (int col = 0; col < 5; ++col) heights.push_back(col * 10.f * std::tan(10.f * Mathf::Deg2Rad));
    hill->AddComponent<HeightfieldCollider>()->SetHeights(5, 22, 10.f, heights);
    // With the grid starting at x = -20 and points 10 m apart, x = 0 falls on column 2, about 3.53
    // m high. The tractor therefore starts roughly half a metre above the slope.
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {0, 4.f, 0});
    StepSeconds(2.f);
    // Resting flat on the slope already reads cos(10 degrees) = 0.985. The limit of 0.97 is about
    // 14 degrees, which leaves some 4 degrees for extra lean.
    EXPECT_GT(Upright(tractor), 0.97f);
    Hold(DriveAction::Accelerate);
    float lowest = 1.f;
    for (int i = 0; i < 400; ++i) {
        Step();
        lowest = Mathf::Min(lowest, Upright(tractor));
    }
    EXPECT_GT(lowest, 0.97f);
    EXPECT_GT(tractor->transform().position().z, 30.f);
}

TEST_F(Vehicle, BrakeStopsAMovingTractorAndReversesOneAtRest) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    Hold(DriveAction::Accelerate);
    StepSeconds(4.f);
    Hold(DriveAction::Accelerate, false);
    Hold(DriveAction::Brake);
    StepSeconds(2.f);
    // Only an upper bound, because the brake button is still held and the tractor may already have
    // begun to reverse.
    EXPECT_LT(tractor->forwardSpeedKmh(), 1.f);
    float stoppedAt = tractor->transform().position().z;
    StepSeconds(3.f);
    EXPECT_LT(tractor->forwardSpeedKmh(), -5.f);
    EXPECT_GT(tractor->forwardSpeedKmh(), -10.5f);
    EXPECT_LT(tractor->transform().position().z, stoppedAt - 2.f);
}

// From top speed on the flat: letting go of every pedal stops within about two seconds, the brake sooner and
// the hand brake (Space, or its button) soonest, for both presets.
TEST_F(Vehicle, EngineBrakingBrakeAndHandBrakeStopFromTopSpeed) {
    enum class Stop { Coast, Brake, HandBrakeButton, HandBrakeKey };
    struct Case {
        const char* name;
        VehicleTuning tuning;
        Stop how;
        float minSeconds, maxSeconds; // until below 0.5 km/h
        float maxMetres;
    };
    const Case cases[] = {
        {"tractor coasting", VehicleTuning::FarmTractor(), Stop::Coast, 1.2f, 2.1f, 8.f},
        {"tractor braking", VehicleTuning::FarmTractor(), Stop::Brake, 0.8f, 1.7f, 6.5f},
        {"tractor hand brake", VehicleTuning::FarmTractor(), Stop::HandBrakeButton, 0.5f, 1.3f, 5.f},
        {"tractor hand brake key", VehicleTuning::FarmTractor(), Stop::HandBrakeKey, 0.5f, 1.3f, 5.f},
        {"harvester coasting", VehicleTuning::Harvester(), Stop::Coast, 0.8f, 2.1f, 6.f},
        {"harvester hand brake", VehicleTuning::Harvester(), Stop::HandBrakeButton, 0.3f, 1.2f, 4.f},
    };
    InputModule& input = *engine->GetModule<InputModule>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleController* v = Machine(c.name, c.tuning);
        Hold(DriveAction::Accelerate);
        StepSeconds(12.f);
        // The time and distance limits hold only for a stop from near the preset's own top speed.
        ASSERT_GT(v->speedKmh(), c.tuning.topSpeedKmh - 2.f);
        const Vector3 from = v->transform().position();
        // The throttle stays down under the hand brake: it wins.
        if (c.how != Stop::HandBrakeButton && c.how != Stop::HandBrakeKey) Hold(DriveAction::Accelerate, false);
        if (c.how == Stop::Brake) Hold(DriveAction::Brake);
        if (c.how == Stop::HandBrakeButton) Hold(DriveAction::HandBrake);
        if (c.how == Stop::HandBrakeKey) input.SetKey(KeyCode::Space, true);
        float seconds = 0.f;
        // The 5 second cap ends the loop for a machine that never stops; the maxSeconds check then
        // fails, since no case allows more than 2.1 seconds.
        while (v->speedKmh() > 0.5f && seconds < 5.f) {
            Step();
            seconds += Time::fixedDeltaTime();
        }
        EXPECT_GT(seconds, c.minSeconds) << "a stop, not a wall";
        EXPECT_LT(seconds, c.maxSeconds);
        EXPECT_LT((v->transform().position() - from).magnitude(), c.maxMetres);
        EXPECT_GT(Upright(v), 0.98f);
        // It stays where it stopped while the hand brake or nothing holds it.
        const Vector3 stopped = v->transform().position();
        // The brake case is left out because a brake held at rest drives the machine backwards. In
        // the hand brake cases the throttle is still down here, so staying put shows the hand
        // brake holding against it.
        if (c.how != Stop::Brake) {
            StepSeconds(2.f);
            EXPECT_LT((v->transform().position() - stopped).magnitude(), 0.3f);
        }
        for (DriveAction a : {DriveAction::Accelerate, DriveAction::Brake, DriveAction::HandBrake}) Hold(a, false);
        // The key state lives in the input module, not in the HUD buttons, so the Hold calls above
        // do not clear it.
        input.SetKey(KeyCode::Space, false);
        engine->Destroy(v->gameObject());
        Step();
    }
}

// Full lock at walking pace, about half of it at top speed.
TEST_F(Vehicle, SteeringLockShrinksWithSpeed) {
    const VehicleTuning t = VehicleTuning::FarmTractor();
    VehicleController* tractor = Machine("Tractor", t);
    // Steering for a second at standstill lets the wheels reach full lock before the tractor
    // moves, so the reading at walking pace is not cut short by wheels still turning.
    Hold(DriveAction::Left);
    StepSeconds(1.f);
    Hold(DriveAction::Accelerate);
    while (tractor->forwardSpeedKmh() < 3.5f) Step(); // walking pace
    EXPECT_NEAR(tractor->steering(), -t.maxSteerAngle, 0.5f) << "at " << tractor->speedKmh() << " km/h";

    Hold(DriveAction::Left, false);
    StepSeconds(10.f);
    ASSERT_GT(tractor->forwardSpeedKmh(), t.topSpeedKmh - 2.f);
    // Right gives positive angles, so these bounds need no sign, unlike the left check above.
    Hold(DriveAction::Right);
    StepSeconds(1.f);
    EXPECT_GT(tractor->steering(), 0.4f * t.maxSteerAngle) << "at " << tractor->speedKmh() << " km/h";
    EXPECT_LT(tractor->steering(), 0.6f * t.maxSteerAngle);
}

// At full lock, held at field speeds by pulsing the throttle, the tractor turns a circle a driver can plan
// with: about two tractor lengths across at a crawl, wider but still inside a field's width at top speed.
TEST_F(Vehicle, TurningCircleAtFieldSpeeds) {
    struct Case {
        float kmh;
        float maxRadius; // metres, measured at the tractor's origin
    };
    for (Case c : {Case{10.f, 4.f}, Case{20.f, 6.f}, Case{26.f, 7.8f}}) {
        SCOPED_TRACE(c.kmh);
        VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
        Hold(DriveAction::Left);
        // Keeps the speed near the target by deciding the throttle anew on every step: pressed
        // below c.kmh, released at or above it.
        const auto holdSpeed = [&](float seconds) {
            // The cast truncates, so a duration shorter than one fixed step would run no steps at
            // all.
            for (int i = 0; i < static_cast<int>(seconds / Time::fixedDeltaTime()); ++i) {
                Hold(DriveAction::Accelerate, tractor->forwardSpeedKmh() < c.kmh);
                Step();
            }
        };
        // Reach the target speed and a steady circle before measuring, so that the run-up does not
        // distort the radius.
        holdSpeed(8.f);
        float turned = 0.f, travelled = 0.f;
        Vector3 last = tractor->transform().position();
        float lastYaw = Yaw(tractor);
        for (int i = 0; i < 100; ++i) {
            holdSpeed(0.02f);
            const Vector3 at = tractor->transform().position();
            // Height is left out, so bouncing on the wheels does not lengthen the path.
            travelled += Vector3{at.x - last.x, 0.f, at.z - last.z}.magnitude();
            // Summing small wrapped differences keeps counting past half a circle: going from 179
            // to -179 degrees adds 2, not 358.
            turned += Mathf::Abs(Mathf::DeltaAngle(lastYaw, Yaw(tractor))) * Mathf::Deg2Rad;
            last = at;
            lastYaw = Yaw(tractor);
        }
        ASSERT_GT(turned, 0.5f);
        // Arc length divided by the angle in radians is the radius: 10 m travelled while turning 2
        // radians gives 5 m. The assertion above also keeps the divisor away from zero.
        const float radius = travelled / turned;
        EXPECT_LT(radius, c.maxRadius);
        // The radius limit belongs to one speed, so the speed must really have been held.
        EXPECT_NEAR(tractor->forwardSpeedKmh(), c.kmh, 3.f);
        for (DriveAction a : {DriveAction::Accelerate, DriveAction::Left}) Hold(a, false);
        engine->Destroy(tractor->gameObject());
        Step();
    }
}

TEST_F(Vehicle, DisabledControllerIgnoresItsControlsAndBrakesGently) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    StepSeconds(1.f);
    tractor->SetEnabled(false);
    Vector3 start = tractor->transform().position();
    Hold(DriveAction::Accelerate);
    Hold(DriveAction::Left);
    StepSeconds(3.f);
    EXPECT_LT((tractor->transform().position() - start).magnitude(), 0.05f);

    // Switched off at speed: it rolls on a while and stops, on its wheels.
    tractor->SetEnabled(true);
    // Accelerate is still held from the first part, so releasing the steering is enough to run
    // straight up to speed.
    Hold(DriveAction::Left, false);
    StepSeconds(5.f);
    ASSERT_GT(tractor->speedKmh(), 20.f);
    tractor->SetEnabled(false);
    StepSeconds(1.f);
    // Still above 10 km/h after a second, so the braking is gentle; the throttle button stays down
    // throughout and must have no effect.
    EXPECT_GT(tractor->speedKmh(), 10.f);
    StepSeconds(6.f);
    EXPECT_LT(tractor->speedKmh(), 0.5f);
    EXPECT_GT(Upright(tractor), 0.99f);
}

TEST_F(Vehicle, NitroDrainsWhilePressedBoostsAndRefillsSlowly) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    Hold(DriveAction::Accelerate);
    StepSeconds(10.f);
    EXPECT_FLOAT_EQ(tractor->nitro(), 100.f);
    // Taken after ten seconds of full throttle, so the later gain of 3 km/h cannot be put down to
    // ordinary acceleration.
    float cruising = tractor->speedKmh();
    Hold(DriveAction::Nitro);
    StepSeconds(2.f);
    EXPECT_TRUE(tractor->nitroActive());
    // Two seconds use up about 50 of 100, or 25 per second, so the tank lasts about four seconds.
    EXPECT_NEAR(tractor->nitro(), 50.f, 1.f);
    EXPECT_GT(tractor->speedKmh(), cruising + 3.f);
    // Five seconds in total outlast the tank. It must stop at exactly zero and stay there, with
    // nitro inactive, although the button is still pressed.
    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(tractor->nitro(), 0.f);
    EXPECT_FALSE(tractor->nitroActive());
    Hold(DriveAction::Nitro, false);
    StepSeconds(4.f);
    // Refilling starts from empty once the button is released: 20 in four seconds is 5 per second,
    // a fifth of the drain rate.
    EXPECT_NEAR(tractor->nitro(), 20.f, 1.f);
}

TEST_F(Vehicle, TriggerPatchesUnderTheWheelsDoNotHoldThemUp) {
    // The patches reach from the ground up to 0.5 m and are 1.8 m long at 2 m spacing. If they
    // carried the wheels, the origin would rest near 0.5 instead of 0.
    for (int i = 0; i < 10; ++i) Zone("Patch" + std::to_string(i), {0, 0.25f, i * 2.f}, {4, 0.5f, 1.8f});
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {0, 0.3f, 0});
    StepSeconds(2.f);
    EXPECT_NEAR(tractor->transform().position().y, 0.f, 0.05f);
}

TEST_F(Vehicle, OutOfRangeTuningIsReplacedByDefaultsWithALogLine) {
    VehicleTuning bad = VehicleTuning::FarmTractor();
    bad.mass = -5.f;
    bad.rearWheelRadius = 0.f;
    VehicleTuning fixed = bad.Validated();
    // The replacement comes from a default-constructed VehicleTuning, not from the FarmTractor
    // preset that was modified.
    EXPECT_EQ(fixed.mass, VehicleTuning{}.mass);
    EXPECT_EQ(fixed.rearWheelRadius, VehicleTuning{}.rearWheelRadius);
    EXPECT_TRUE(Log::Contains("VehicleTuning.mass is out of range; the default is used"));
    EXPECT_TRUE(Log::Contains("VehicleTuning.rearWheelRadius is out of range; the default is used"));
}

} // namespace
} // namespace tf::test
