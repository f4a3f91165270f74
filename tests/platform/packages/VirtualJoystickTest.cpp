// The virtual joystick: axes from a drag, clamped to the ring, released to zero, input axes otherwise.
#include "platform/packages/VirtualJoystick.h"
#include "common/EngineFixture.h"
#include "platform/input/InputModule.h"

namespace tf::test {
namespace {

// Feeds pointer events straight into a joystick and checks the axes it reports. A press sets the
// origin, drags deflect the axes relative to it, and release or disabling returns them to zero;
// the static GetAxis uses a held stick and otherwise the input module.
class Joystick : public EngineFixture {
protected:
    Joystick() { stick = engine->CreateObject("Stick")->AddComponent<VirtualJoystick>(); }
    VirtualJoystick* stick = nullptr;
};

TEST_F(Joystick, DragFromThePressPointSetsTheAxes) {
    struct Case {
        Vector2 drag;
        float horizontal, vertical;
    };
    // A drag of 100 is full deflection. The drag (300, 400) is 500 long, so it is scaled down to
    // (0.6, 0.8), which has length 1.
    const Case cases[] = {
        {{50, 0}, 0.5f, 0.f},
        {{0, 100}, 0.f, 1.f}, // up is positive
        {{-25, -50}, -0.25f, -0.5f},
        {{300, 400}, 0.6f, 0.8f}, // beyond the ring: full deflection, same direction
    };
    for (const Case& c : cases) {
        stick->OnPointerDown({400, 200});
        stick->OnDrag(Vector2{400, 200} + c.drag);
        EXPECT_NEAR(VirtualJoystick::GetAxis("Horizontal"), c.horizontal, 1e-5f);
        EXPECT_NEAR(VirtualJoystick::GetAxis("Vertical"), c.vertical, 1e-5f);
        stick->OnPointerUp(Vector2{400, 200} + c.drag);
        // Asks the stick itself, because GetAxis would fall back to the input axes once it is
        // released.
        EXPECT_EQ(stick->axis("Horizontal"), 0.f);
        EXPECT_EQ(stick->axis("Vertical"), 0.f);
    }
}

TEST_F(Joystick, DragWithoutAPressAndAHiddenStickGiveNothing) {
    stick->OnDrag({500, 500});
    EXPECT_EQ(stick->axis("Horizontal"), 0.f);
    stick->OnPointerDown({0, 0});
    stick->OnDrag({100, 0});
    // Disabling in mid-drag must end the hold without any OnPointerUp.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->axis("Horizontal"), 0.f);
}

TEST_F(Joystick, ReadsTheInputAxesWhileNotHeldAndWithoutAStick) {
    auto& input = *engine->GetModule<InputModule>();
    input.SetAxisOverride("Vertical", 0.7f);
    Step();
    EXPECT_FLOAT_EQ(VirtualJoystick::GetAxis("Vertical"), 0.7f);
    stick->OnPointerDown({0, 0});
    stick->OnDrag({0, -50});
    EXPECT_FLOAT_EQ(VirtualJoystick::GetAxis("Vertical"), -0.5f); // the held stick wins
    engine->Destroy(stick->gameObject());
    Step();
    // With the stick destroyed, the static call still works and returns the override.
    EXPECT_FLOAT_EQ(VirtualJoystick::GetAxis("Vertical"), 0.7f);
}

} // namespace
} // namespace tf::test
