// Steering request: keys ramp in and out, a pad stick is followed as pushed, and a tractor steers finely.
#include "platform/packages/SteerInput.h"

#include "VehicleFixture.h"
#include "platform/input/GamepadModule.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

TEST(BindingsSteerRamp, KeysRampInGentlyAndOutQuicker) {
    struct Hold {
        float keys, stick;
        int frames; // of 0.02 s
    };
    // The expected values follow from 1.5 per second outwards and 4 per second back. Five frames
    // are 0.1 s, giving 0.15. Twenty frames reach 0.6, and five frames of release bring that to
    // 0.2. When reversing, eight frames return 0.6 to the centre, stopping there, and the two left
    // add 0.03 each the other way: -0.06. A stick off centre skips the ramp and overrides the keys
    // within one frame.
    const struct {
        const char* name;
        std::vector<Hold> holds;
        float expected;
    } cases[] = {
        {"a short tap steers a little", {{1.f, 0.f, 5}}, 0.15f},
        {"held it reaches full lock and stays", {{-1.f, 0.f, 60}}, -1.f},
        {"released it returns faster than it came", {{1.f, 0.f, 20}, {0.f, 0.f, 5}}, 0.2f},
        {"back at the centre it stops", {{1.f, 0.f, 20}, {0.f, 0.f, 50}}, 0.f},
        {"reversing returns quickly, then eases in", {{1.f, 0.f, 20}, {-1.f, 0.f, 10}}, -0.06f},
        {"a stick off centre is followed as pushed", {{1.f, 0.f, 20}, {1.f, -0.3f, 1}}, -0.3f},
    };
    for (const auto& c : cases) {
        // The ramp carries its value from one update to the next, so each case needs a new object,
        // while the holds within a case build on one another.
        SteerInput s;
        for (const Hold& h : c.holds)
            for (int i = 0; i < h.frames; ++i) s.Update(h.keys, h.stick, 0.02f);
        EXPECT_NEAR(s.value(), c.expected, 1e-4f) << c.name;
    }
}

class BindingsSteering : public VehicleFixture {};

TEST_F(BindingsSteering, AHalfPushedStickSteersAboutHalfAsFarAsTheKeys) {
    auto& pad = engine->AddModule<GamepadModule>(*engine);
    VehicleController* v = Machine("Tractor", VehicleTuning::FarmTractor());
    StepSeconds(1.f);
    Hold(DriveAction::Right);
    StepSeconds(0.1f);
    EXPECT_LT(v->steering(), 0.25f * v->tuning.maxSteerAngle) << "keys ease in";
    StepSeconds(1.f);
    const float full = v->steering();
    Hold(DriveAction::Right, false);
    // The wheels return to the centre first, so the stick's result owes nothing to the keys.
    StepSeconds(1.f);
    EXPECT_NEAR(v->steering(), 0.f, 0.01f);
    pad.SetConnected(true);
    // The first 0.15 of the stick's travel counts as no push and the remaining 0.85 is spread over
    // the full range, so 0.575 steers as 0.5.
    pad.SetStick(0.15f + 0.85f * 0.5f);
    StepSeconds(1.f);
    const float half = v->steering();
    EXPECT_NEAR(half, full * 0.5f, full * 0.05f);
    // The check on half is relative to full, so it would also pass if both were far too small.
    // This ties full to the tractor's real lock.
    EXPECT_GT(full, 0.9f * v->tuning.maxSteerAngle);
}

} // namespace
} // namespace tf::test
