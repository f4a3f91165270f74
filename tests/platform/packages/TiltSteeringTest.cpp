// Tilt steering: an accelerometer, else the pad's stick, or a pointer held on the driving view off the centre.
#include "platform/packages/TiltSteering.h"
#include "common/EngineFixture.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"

#include <cmath>

namespace tf::test {
namespace {

// A 1280-pixel-wide window with one interface panel in its top-left corner.
class TiltSteeringTest : public EngineFixture {
protected:
    TiltSteeringTest() {
        pad = &engine->AddModule<GamepadModule>(*engine);
        engine->AddModule<ui::UiInputModule>(*engine);
        input = engine->GetModule<InputModule>();
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->CreateChild("Panel")->AddComponent<ui::Image>()->SetRect(0, 0, 200, 200);
        tilt = engine->CreateObject("Tilt")->AddComponent<TiltSteering>();
    }
    // x in screen pixels; y in canvas points from the top.
    void MoveTo(float x, float y = 400.f) {
        input->SetMousePosition({x, static_cast<float>(Screen::height()) - y});
        Step();
    }
    void Press(bool down) {
        input->SetMouseButton(0, down);
        Step();
    }

    GamepadModule* pad = nullptr;
    InputModule* input = nullptr;
    TiltSteering* tilt = nullptr;
};

TEST_F(TiltSteeringTest, ThePointerHeldOnTheViewSteersByItsDistanceFromTheCentre) {
    ASSERT_EQ(Screen::width(), 1280);
    // Full lock 0.6 of the half width (384 pixels) from the centre.
    const struct {
        float x, steer;
    } cases[] = {{640.f, 0.f}, {832.f, 0.5f}, {544.f, -0.25f}, {1024.f, 1.f}, {1270.f, 1.f}, {10.f, -1.f}};
    MoveTo(640.f);
    Press(true);
    for (const auto& c : cases) {
        MoveTo(c.x);
        EXPECT_NEAR(tilt->steer(), c.steer, 1e-4f) << "at x " << c.x;
    }
    Press(false);
    EXPECT_EQ(tilt->steer(), 0.f) << "let go, it steers straight";
    MoveTo(1000.f);
    EXPECT_EQ(tilt->steer(), 0.f) << "a pointer merely moving does not steer";
}

TEST_F(TiltSteeringTest, APressThatBeganOnTheInterfaceDoesNotSteer) {
    MoveTo(100.f, 100.f);
    Press(true);
    MoveTo(1000.f);
    EXPECT_EQ(tilt->steer(), 0.f);
}

TEST_F(TiltSteeringTest, AnOffCentreStickWinsOverThePointer) {
    pad->SetConnected(true);
    MoveTo(1000.f);
    Press(true);
    pad->SetStick(-0.6f);
    Step();
    EXPECT_FLOAT_EQ(tilt->steer(), pad->state().steer);
    EXPECT_LT(tilt->steer(), -0.4f);
    pad->SetStick(0.f);
    Step();
    EXPECT_NEAR(tilt->steer(), 360.f / 384.f, 1e-4f) << "a centred stick leaves the pointer to steer";
}

// An accelerometer reading of a pad rolled clockwise by degrees from flat (gravity 9.81 along its y).
Vector3 Rolled(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {-9.81f * std::sin(r), 9.81f * std::cos(r), 0.f};
}

TEST_F(TiltSteeringTest, ASensorSteersByTheRollFromTheAngleHeldWhenTheLevelStarted) {
    pad->SetConnected(true);
    tilt->gameObject()->SetActive(false);
    pad->SetTilt(Rolled(10.f)); // the player holds the pad a little turned as the level starts
    Step();
    tilt->gameObject()->SetActive(true);
    ASSERT_TRUE(tilt->hasNeutral());
    EXPECT_NEAR(tilt->neutralDegrees(), 10.f, 1e-3f);
    // Full lock at 30 degrees from the neutral angle; clockwise steers right.
    const struct {
        float degrees, steer;
    } cases[] = {{10.f, 0.f}, {25.f, 0.5f}, {-5.f, -0.5f}, {70.f, 1.f}, {-60.f, -1.f}};
    for (const auto& c : cases) {
        pad->SetTilt(Rolled(c.degrees));
        pad->SetStick(0.8f); // the stick gives way to the sensor
        Step();
        EXPECT_NEAR(tilt->steer(), c.steer, 1e-3f) << "rolled " << c.degrees;
    }
}

TEST_F(TiltSteeringTest, WithoutASensorReadingTheNeutralIsTakenFromTheFirstOne) {
    pad->SetConnected(true);
    pad->SetStick(0.6f);
    Step();
    EXPECT_FALSE(tilt->hasNeutral());
    EXPECT_FLOAT_EQ(tilt->steer(), pad->state().steer); // no sensor: the stick as before
    pad->SetTilt(Rolled(-20.f));
    Step();
    EXPECT_NEAR(tilt->steer(), 0.f, 1e-4f);
    EXPECT_NEAR(tilt->neutralDegrees(), -20.f, 1e-3f);
}

} // namespace
} // namespace tf::test
