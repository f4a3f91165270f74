/*
 * Checks the flight controller through the VelocityContext it passes to its listeners in each
 * step. Listeners run from the lowest priority number to the highest and may change the context,
 * so a ContextRecorder sees what those before it have written. Keys and hold buttons read in one
 * step shape the velocity of the next, which is why the tests look at later entries of the
 * recording. Two plain tests cover the signed angle and the reading of a zero heading.
 */
#include "DroneFixture.h"

#include "platform/engine/Log.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <numbers>

namespace tf::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The expected angle is in radians and the three vectors need not have unit length.
struct AngleCase {
    Vector3 v1, v2, n;
    float expected;
};

// The angle is positive when the cross product of v1 and v2 points along n. For x and z that
// product is (0, -1, 0), so the normal (0, -1, 0) gives +pi/2 and (0, 1, 0) gives -pi/2. For
// opposite vectors the product is zero and has no side, so the sign has to be fixed as plus.
TEST(QuadcopterAngleSigned, SignFollowsTheNormal) {
    const AngleCase cases[] = {
        {{0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, 0.f},     {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, kPi / 2},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -kPi / 2}, {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, kPi}, // opposite: +pi, not -pi
        {{0, 0, 2}, {0, 3, 3}, {-1, 0, 0}, kPi / 4},                                          // lengths do not matter
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(QuadcopterController::AngleSigned(c.v1, c.v2, c.n), c.expected, 1e-5f)
            << c.v1.x << "," << c.v1.y << "," << c.v1.z << " -> " << c.v2.x << "," << c.v2.y << "," << c.v2.z;
}

// The accessor replaces just a zero vector; any other value comes back as it is, not normalized,
// so (2, 0, 0) keeps its length of 2.
TEST(QuadcopterVelocityContext, ZeroHeadingReadsAsForward) {
    VelocityContext context;
    context.desiredDirection = Vector3::zero();
    EXPECT_EQ(context.DesiredDirection(), Vector3::forward());
    context.desiredDirection = Vector3(2.f, 0.f, 0.f);
    EXPECT_EQ(context.DesiredDirection(), Vector3(2.f, 0.f, 0.f));
}

class QuadcopterControllerTest : public DroneFixture {};

TEST_F(QuadcopterControllerTest, OneStepOfSpaceAsksForAClimbOfThrottleSpeedTimesStep) {
    QuadcopterController* c = Drone();
    // A speed of 10 over a step of 0.02 s gives the climb of 0.2 expected below.
    c->throttleSpeed = 10.f;
    ContextRecorder* r = Recorder(*c, 5);
    Key(KeyCode::Space, true);
    Step();
    Key(KeyCode::Space, false);
    Step(2);
    // The step that read Space still flew the amounts of the step before; the next one climbs; then nothing.
    ASSERT_EQ(r->seen.size(), 3u);
    EXPECT_EQ(r->seen[0].DesiredWorldVelocity, Vector3::zero());
    EXPECT_EQ(r->seen[1].DesiredWorldVelocity, Vector3(0.f, 0.2f, 0.f));
    EXPECT_EQ(r->seen[2].DesiredWorldVelocity, Vector3::zero());
}

// The buttons feed the same amounts as the keys, with the same delay of one step. That is why
// entries 1 and 3 are checked: the first step after each change still flies what was read before
// it.
TEST_F(QuadcopterControllerTest, HoldButtonsClimbAndDescend) {
    QuadcopterController* c = Drone();
    c->throttleSpeed = 10.f;
    ContextRecorder* r = Recorder(*c, 5);
    c->downDown();
    Step(2);
    c->downUp();
    c->UpDown();
    Step(2);
    c->UpUp();
    ASSERT_EQ(r->seen.size(), 4u);
    EXPECT_EQ(r->seen[1].DesiredWorldVelocity, Vector3(0.f, -0.2f, 0.f));
    EXPECT_EQ(r->seen[3].DesiredWorldVelocity, Vector3(0.f, 0.2f, 0.f));
}

TEST_F(QuadcopterControllerTest, TurnKeysRotateTheHeadingAndCancelEachOther) {
    QuadcopterController* c = Drone();
    c->turnSpeed = 45.f;
    Key(KeyCode::A, true);
    Key(KeyCode::D, true);
    // With both keys down for a full second the two turns add up to nothing.
    Step(50);
    EXPECT_EQ(c->DesiredDirection(), Vector3::forward());

    Key(KeyCode::D, false);
    Step(50); // A alone, one second: at least 45 degrees to the left (the stick axis follows the keys too)
    Vector3 heading = c->DesiredDirection();
    // Left is negative x: after 45 degrees x is -0.707. The test asks for at least that much turn
    // rather than an exact angle, since keys and stick axis may add up.
    EXPECT_LT(heading.x, -std::sin(45.f * Mathf::Deg2Rad) + 1e-3f);
    // A level heading of length 1 shows that the turn goes around the up axis and does not scale
    // the vector.
    EXPECT_NEAR(heading.y, 0.f, 1e-6f);
    EXPECT_NEAR(heading.magnitude(), 1.f, 1e-4f);
}

// Sets the heading to zero each step, as a path listener does when the target is straight below.
class ZeroHeading : public Script {
public:
    void Apply(VelocityContext& context) { context.desiredDirection = Vector3::zero(); }
};

TEST_F(QuadcopterControllerTest, ZeroHeadingFromAListenerFliesAsWorldForward) {
    Ground();
    QuadcopterController* c = Drone();
    auto* zero = drone->AddComponent<ZeroHeading>();
    c->AddCalculateDesiredVelocityListener(VelocityListener(zero, &ZeroHeading::Apply), 0);
    // Priority -1 runs before the listener that clears the heading at 0, so this recorder sees the
    // velocity made from the input and not the cleared context.
    ContextRecorder* before = Recorder(*c, -1);
    Key(KeyCode::W, true);
    // Two seconds of flight let a wrong heading show up as a turn or a sideways drift.
    Step(100);
    EXPECT_EQ(c->DesiredDirection(), Vector3::forward());
    // Forward input follows world forward, and the drone neither turns nor drifts sideways.
    const Vector3 asked = before->seen.back().DesiredWorldVelocity;
    EXPECT_GT(asked.z, 0.f);
    EXPECT_NEAR(asked.x, 0.f, 1e-6f);
    EXPECT_GT(Position().z, 0.5f);
    EXPECT_NEAR(Position().x, 0.f, 0.01f);
    EXPECT_NEAR(drone->transform().forward().x, 0.f, 0.01f);
}

// Both methods belong to one object, so two listeners can differ by method alone, and the counters
// tell which of them was called.
class ListenerOwner : public Script {
public:
    void First(VelocityContext&) { ++firstCalls; }
    void Second(VelocityContext&) { ++secondCalls; }
    int firstCalls = 0, secondCalls = 0;
};

// A listener is known by its owner and method together. Adding the same pair again is refused even
// at another priority, and a priority holds one listener at a time; a refusal logs and leaves the
// first registration in place.
TEST_F(QuadcopterControllerTest, DuplicateListenersAndTakenPrioritiesAreRefused) {
    QuadcopterController* c = Drone();
    auto* owner = engine->CreateObject("Owner")->AddComponent<ListenerOwner>();
    const VelocityListener first(owner, &ListenerOwner::First);
    const VelocityListener second(owner, &ListenerOwner::Second);
    c->AddCalculateDesiredVelocityListener(first, 3);
    c->AddCalculateDesiredVelocityListener(first, 4);
    EXPECT_EQ(Log::Count("Listener present"), 1);
    c->AddCalculateDesiredVelocityListener(second, 3);
    EXPECT_TRUE(Log::Contains("Desired velocity listener priority 3 is already taken"));
    Step();
    EXPECT_EQ(owner->firstCalls, 1);
    EXPECT_EQ(owner->secondCalls, 0);

    // Removing the first listener frees priority 3, so the second, refused before, is now accepted
    // and the first stays at one call.
    c->RemoveCalculateDesiredVelocityListener(first);
    c->AddCalculateDesiredVelocityListener(second, 3);
    Step();
    EXPECT_EQ(owner->firstCalls, 1);
    EXPECT_EQ(owner->secondCalls, 1);
    // This one was already removed above, so the second removal finds nothing and logs it.
    c->RemoveCalculateDesiredVelocityListener(first);
    EXPECT_TRUE(Log::Contains("Desired velocity listener to remove is not registered"));
}

TEST_F(QuadcopterControllerTest, ListenersRunInPriorityOrderAndLapseWithTheirScript) {
    QuadcopterController* c = Drone();
    ContextRecorder* late = Recorder(*c, 10);
    auto* zero = engine->CreateObject("Zero")->AddComponent<ZeroHeading>();
    // Registered after the recorder but with a lower number, so it must run first; the recorder
    // then sees the cleared heading. Order of registration would leave the heading as it was.
    c->AddCalculateDesiredVelocityListener(VelocityListener(zero, &ZeroHeading::Apply), -10);
    Step();
    ASSERT_EQ(late->seen.size(), 1u);
    EXPECT_EQ(late->seen[0].desiredDirection, Vector3::zero());

    // The listener is not removed by hand; destroying its object is enough, and a step passes
    // before its priority is used again.
    engine->Destroy(zero->gameObject());
    Step();
    // The destroyed listener's priority is free again.
    ContextRecorder* reuse = Recorder(*c, -10);
    Step();
    EXPECT_EQ(reuse->seen.size(), 1u);
    EXPECT_FALSE(Log::Contains("Desired velocity listener priority -10 is already taken"));
}

} // namespace
} // namespace tf::test
