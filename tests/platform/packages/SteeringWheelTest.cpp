// The on-screen steering wheel turned through the pointer, as the UI input module hands it the drags.
#include "platform/packages/SteeringWheel.h"
#include "common/EngineFixture.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"

#include <vector>

namespace tf::test {
namespace {

// A wheel 200 points across, centred on (200, 200) of the canvas, with a 40-point knob on its rim.
class SteeringWheelTest : public EngineFixture {
protected:
    // Builds a canvas with the wheel and its knob. The knob's rectangle is relative to the wheel:
    // its centre at (100, 20) there is (200, 120) on the canvas, 80 points above the wheel's
    // centre.
    SteeringWheelTest() {
        pointer = &engine->AddModule<ui::UiInputModule>(*engine);
        input = engine->GetModule<InputModule>();
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        SceneObject* o = canvas->CreateChild("Wheel");
        o->AddComponent<ui::Image>()->SetRect(100, 100, 200, 200);
        wheel = o->AddComponent<SteeringWheel>();
        auto* k = o->CreateChild("Knob")->AddComponent<ui::Image>();
        k->SetRect(80, 0, 40, 40);
        // Presses start on the top of the rim, right where the knob sits. If the knob caught them,
        // the wheel would never be grabbed.
        k->raycastTarget = false;
        wheel->knob = k;
    }
    // Canvas points (origin top-left) to the screen pixels the input takes (origin bottom-left).
    void MoveTo(Vector2 p) {
        // Only y is flipped and nothing is scaled, so the tests rely on one canvas point being one
        // pixel.
        input->SetMousePosition({p.x, static_cast<float>(Screen::height()) - p.y});
        Step();
    }
    void Press(bool down) {
        input->SetMouseButton(0, down);
        Step();
    }
    // Presses on the first point and drags through the others, one frame each; the button stays down.
    void Drag(const std::vector<Vector2>& path) {
        // The pointer arrives a frame before the button goes down, so the press lands on the first
        // point. The path must not be empty.
        MoveTo(path.front());
        Press(true);
        for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
    }
    // Read from the screen rectangle, so it includes the wheel's current rotation.
    Vector2 KnobCentre() const {
        const ui::Rect r = wheel->knob->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // Seen from the centre, the eight outer points are 45 degrees apart; only their bearing
    // matters, not that the diagonal ones lie slightly further out. kCentre is under 4 points from
    // the middle, where a tiny move swings the bearing widely.
    static constexpr Vector2 kTop{200, 120}, kTopRight{260, 140}, kRight{280, 200}, kBottomRight{260, 260},
        kBottom{200, 280}, kBottomLeft{140, 260}, kLeft{120, 200}, kTopLeft{140, 140}, kCentre{203, 202};

    ui::UiInputModule* pointer = nullptr;
    InputModule* input = nullptr;
    SteeringWheel* wheel = nullptr;
};

TEST_F(SteeringWheelTest, DraggingRoundTheCentreTurnsItInProportionUpToItsLock) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        float angle;
    };
    // Positive is clockwise, and the angle is the sum of the turns between successive points. From
    // the bottom to the bottom left the bearing jumps from one end of its range to the other, yet
    // it must count as 45, not -315. Dragging to the bottom asks for 180 but stops at 120, and the
    // excess is not remembered, so 45 back gives 75. The point near the centre adds nothing,
    // leaving the 45 from top to top right.
    const Case cases[] = {
        {"a quarter clockwise", {kTop, kTopRight, kRight}, 90.f},
        {"a quarter anticlockwise", {kTop, kTopLeft, kLeft}, -90.f},
        {"across the bottom, where the bearing wraps", {kBottom, kBottomLeft}, 45.f},
        {"half a turn is held at the lock", {kRight, kBottomRight, kBottom, kBottomLeft, kLeft}, 120.f},
        {"back from the lock turns back at once", {kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomRight}, 75.f},
        {"a pass over the centre is ignored", {kTop, kCentre, kTopRight}, 45.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(c.path);
        // Shows that the press reached the wheel through the UI module's own hit test.
        EXPECT_EQ(pointer->handler(), static_cast<ui::PointerHandler*>(wheel));
        EXPECT_NEAR(wheel->angle(), c.angle, 0.5f);
        EXPECT_NEAR(wheel->steer(), c.angle / wheel->maxAngle, 0.01f);
        // The wheel is shared by all the cases, so it is let go and given time to centre before
        // the next drag adds to its angle.
        Press(false);
        StepSeconds(1.f);
    }
}

TEST_F(SteeringWheelTest, ItHoldsWhileHeldAndSpringsBackToTheCentreWhenLetGo) {
    Drag({kTop, kTopRight, kRight});
    StepSeconds(1.f);
    EXPECT_NEAR(wheel->angle(), 90.f, 0.5f) << "a held wheel stays where it was turned";
    EXPECT_NEAR(KnobCentre().x, 280.f, 0.5f); // on the rim at the right
    EXPECT_NEAR(KnobCentre().y, 200.f, 0.5f);
    Press(false);
    EXPECT_FALSE(wheel->held());
    // The spring takes time: shortly after release the wheel is still on its way. It then lands on
    // exactly 0 instead of only approaching it, so the equality checks below hold.
    StepSeconds(0.1f);
    EXPECT_GT(wheel->angle(), 0.f);
    EXPECT_LT(wheel->angle(), 80.f);
    StepSeconds(0.3f);
    EXPECT_EQ(wheel->angle(), 0.f);
    EXPECT_EQ(wheel->steer(), 0.f);
    EXPECT_NEAR(KnobCentre().x, 200.f, 0.5f); // back at the top
    EXPECT_NEAR(KnobCentre().y, 120.f, 0.5f);
}

TEST_F(SteeringWheelTest, AWheelHiddenWhileTurnedLetsGoCentredAndIgnoresTheRestOfTheDrag) {
    Drag({kTop, kTopRight, kRight});
    // The button is still down here. Hiding the wheel must drop the hold and the angle at once,
    // without waiting for a frame.
    wheel->gameObject()->SetActive(false);
    EXPECT_EQ(wheel->angle(), 0.f);
    EXPECT_FALSE(wheel->held());
    wheel->gameObject()->SetActive(true);
    // Still the same press. The wheel is visible again, but only a new press may take hold of it.
    MoveTo(kBottomRight);
    EXPECT_EQ(wheel->angle(), 0.f);
}

TEST_F(SteeringWheelTest, APressOutsideTheWheelDoesNotTurnIt) {
    // The press at (400, 400) misses the wheel, which ends at 300. Passing over it later with the
    // button down must not grab it.
    Drag({{400, 400}, kTop, kTopRight, kRight});
    EXPECT_EQ(pointer->handler(), nullptr);
    EXPECT_EQ(wheel->angle(), 0.f);
}

} // namespace
} // namespace tf::test
