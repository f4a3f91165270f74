// Tilt steering: the pad's stick, or the pointer held on the driving view and moved off the screen's centre.
#include "common/EngineFixture.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/packages/TiltSteering.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"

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

} // namespace
} // namespace tf::test
