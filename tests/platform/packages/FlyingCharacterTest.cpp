// The spraying robot's character: walking, take-off, flight at height, landing, by controls and keys.
#include "VehicleFixture.h"

#include "platform/input/InputModule.h"
#include "platform/packages/FlyingCharacter.h"
#include "platform/packages/SteeringWheel.h"
#include "platform/ui/Image.h"

namespace tf::test {
namespace {

class Character : public VehicleFixture {
protected:
    Character() {
        SceneObject* o = engine->CreateObject("Robot");
        auto batch = engine->BatchActivation();
        robot = o->AddComponent<FlyingCharacter>();
    }
    // The height of the robot's own origin, which is about 0 when it stands on the ground.
    float Height() const { return robot->transform().position().y; }

    FlyingCharacter* robot = nullptr;
};

TEST_F(Character, TakesOffFliesAtHeightAndLands) {
    // The wait lets the robot settle on the ground, since take-off is refused while it is not
    // grounded.
    StepSeconds(0.5f);
    EXPECT_TRUE(robot->grounded());
    EXPECT_FALSE(robot->fly);
    EXPECT_NEAR(Height(), 0.f, 0.02f);

    robot->ToggleFlight();
    EXPECT_TRUE(robot->fly);
    StepSeconds(3.f);
    EXPECT_TRUE(robot->fly);
    EXPECT_NEAR(Height(), robot->flightHeight, 0.05f);

    // The second toggle only starts the descent. The fly flag stays set until touchdown, so code
    // that reads it must expect true while the robot is coming down.
    robot->ToggleFlight();
    StepSeconds(0.5f);
    EXPECT_TRUE(robot->fly); // still coming down
    EXPECT_LT(Height(), robot->flightHeight - 0.5f);
    StepSeconds(2.5f);
    EXPECT_FALSE(robot->fly);
    EXPECT_NEAR(Height(), 0.f, 0.05f);
    EXPECT_TRUE(robot->grounded());
}

TEST_F(Character, CannotTakeOffFromMidAir) {
    // At 5 m up there is nothing underfoot, so the toggle must leave the flag clear and not start
    // a flight from the fall.
    robot->transform().SetPosition({0, 5, 0});
    Step();
    robot->ToggleFlight();
    EXPECT_FALSE(robot->fly);
}

TEST_F(Character, SpaceKeyTogglesFlight) {
    auto& input = *engine->GetModule<InputModule>();
    StepSeconds(0.5f);
    // The key is held for a single frame and then released, so that the second press further down
    // is a new press and not a continued hold.
    input.SetKey(KeyCode::Space, true);
    Step();
    input.SetKey(KeyCode::Space, false);
    StepSeconds(2.f);
    EXPECT_TRUE(robot->fly);
    EXPECT_GT(Height(), 2.f);
    input.SetKey(KeyCode::Space, true);
    Step();
    input.SetKey(KeyCode::Space, false);
    StepSeconds(3.f);
    EXPECT_FALSE(robot->fly);
}

TEST_F(Character, DriveControlsAndKeysMoveAndTurnIt) {
    struct Case {
        const char* name;
        bool flying;
        bool useKeys;
    };
    for (Case c : {Case{"walking by buttons", false, false}, Case{"flying by buttons", true, false},
                   Case{"walking by keys", false, true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one robot, so each starts from the origin facing +z. The expected z and
        // yaw are measured from there.
        robot->transform().SetPositionAndRotation({0, 0, 0}, Quaternion::identity());
        StepSeconds(0.5f);
        if (c.flying) {
            robot->ToggleFlight();
            StepSeconds(2.f);
        }
        auto& input = *engine->GetModule<InputModule>();
        // Sends the same action either to the keyboard or to the on-screen control, so one
        // sequence of steps covers both routes.
        auto press = [&](DriveAction a, KeyCode key, bool down) {
            if (c.useKeys) input.SetKey(key, down);
            else Hold(a, down);
        };
        press(DriveAction::Accelerate, KeyCode::W, true);
        StepSeconds(1.f);
        float speed = c.flying ? robot->flySpeed : robot->walkSpeed;
        // One second straight ahead covers about as many metres as the speed in metres per second;
        // the 0.3 leaves room for the start.
        EXPECT_NEAR(robot->transform().position().z, speed, 0.3f);
        press(DriveAction::Left, KeyCode::A, true);
        StepSeconds(0.5f);
        // Left is negative yaw, and half a second gives half of turnSpeed. The robot keeps moving
        // forward as it turns, which carries it to negative x.
        EXPECT_NEAR(Yaw(robot), -robot->turnSpeed * 0.5f, 3.f);
        EXPECT_LT(robot->transform().position().x, 0.f);
        // It turns about the vertical only and does not bank, even in flight.
        EXPECT_GT(robot->transform().up().y, 0.999f);
        press(DriveAction::Accelerate, KeyCode::W, false);
        press(DriveAction::Left, KeyCode::A, false);
        // Landing here lets the next case begin on foot; otherwise it would move at flySpeed and
        // fail against walkSpeed.
        if (c.flying) {
            robot->ToggleFlight();
            StepSeconds(3.f);
        }
    }
}

TEST_F(Character, TheShownWheelTurnsItInProportionAndTheButtonsWin) {
    SceneObject* o = controls->gameObject()->CreateChild("Wheel");
    // The rectangle spans 100 to 300 both ways, so the wheel's centre is (200, 200) and the points
    // below lie above it, to its upper right and to its right.
    o->AddComponent<ui::Image>()->SetRect(100, 100, 200, 200);
    controls->wheel = o->AddComponent<SteeringWheel>();
    StepSeconds(0.5f);
    // A quarter turn clockwise of a wheel with 120 degrees of lock.
    controls->wheel->OnPointerDown({200, 120});
    controls->wheel->OnPointerDrag({260, 140});
    controls->wheel->OnPointerDrag({280, 200});
    // The pointer is never released, so the wheel stays at 90 of its 120 degrees, a steer of 0.75.
    // Half a second of that turns the robot by 0.375 of turnSpeed.
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(robot), robot->turnSpeed * 0.75f * 0.5f, 3.f);
    // The wheel is still turned right, yet Left applies in full: the yaw goes from +0.375 to
    // -0.125 of turnSpeed. If the two were added, it would end at a different angle.
    Hold(DriveAction::Left);
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(robot), robot->turnSpeed * (0.375f - 0.5f), 3.f) << "a held button turns it as before";
}

} // namespace
} // namespace tf::test
