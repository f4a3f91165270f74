// The steering scheme chosen in the menu ("Controls") on the gameplay HUD: which steering it shows, and the
// wheel and the tilt steering the tractor through the pointer, as a player would.
#include "autopilot/AutopilotFixture.h"
#include "mission/LevelManger.h"
#include "mission/SteeringScheme.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Log.h"
#include "platform/input/InputModule.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/Screen.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/UiInputModule.h"
#include "platform/ui/Widget.h"

namespace tf::test {
namespace {

// Steers through the simulated mouse and keyboard: a test calls Drive() to open the level, then
// moves and presses the pointer, and reads the outcome from the HUD controls and the tractor.
class SteeringSchemes : public AutopilotFixture {
protected:
    // UiInputModule is added so that the pointer set on the InputModule can act on the HUD's
    // widgets.
    SteeringSchemes() {
        engine->AddModule<ui::UiInputModule>(*engine);
        input = engine->GetModule<InputModule>();
    }
    // Level 1 with the scheme saved, driving after the statement.
    DriveControls* Drive(int scheme) {
        // Statics and store are cleared first, so a test can call Drive() repeatedly and start
        // alike each time. The prefs are written after DeleteAll(), which would wipe them, and
        // before LoadScene(), so the scene finds them when it starts.
        content::ResetGameStatics();
        engine->store().DeleteAll();
        PrefsManager::SetControlls(scheme);
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetGameMode("challange");
        engine->LoadScene(2);
        Step();
        SkipFlyBy();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
        EXPECT_TRUE(StepUntilShown("DriveControls")) << "the controls come after the opening shot";
        return UIManagerObject::instance->driveControlsCanvas->GetComponent<DriveControls>();
    }
    // Needs a loaded level, so call it only after Drive().
    VehicleController* Tractor() const {
        return LevelManger::instance->selectPlayer->GetComponent<VehicleController>();
    }
    // A canvas point (origin top-left) of the 1280 x 720 window.
    void PointAt(Vector2 p) {
        // The input's y runs up from the bottom, so the canvas y is flipped: 330 in a window 720
        // high becomes 390.
        input->SetMousePosition({p.x, static_cast<float>(Screen::height()) - p.y});
        Step();
    }
    void Press(bool down) {
        input->SetMouseButton(0, down);
        Step();
    }
    // A missing control counts as hidden, and only the object's own active flag is read, not its
    // parents'.
    static bool Shown(const Component* c) { return c && c->gameObject()->activeSelf(); }

    // Borrowed from the engine, which owns the module.
    InputModule* input = nullptr;
};

TEST_F(SteeringSchemes, EachSchemeShowsItsSteeringWhileDriveButtonsAndKeysStay) {
    const struct {
        int saved;
        bool arrows, tilt, wheel, logged;
    } cases[] = {
        {0, true, false, false, false},
        {1, false, true, false, false},
        {2, false, false, true, false},
        {7, true, false, false, true}, // names no scheme
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Controls " + std::to_string(c.saved));
        // Cleared for each case, so a warning logged by one scheme is not counted for the next.
        Log::Clear();
        DriveControls* controls = Drive(c.saved);
        ASSERT_NE(controls, nullptr);
        EXPECT_EQ(Shown(controls->left.get()), c.arrows);
        EXPECT_EQ(Shown(controls->right.get()), c.arrows);
        EXPECT_EQ(Shown(controls->tilt.get()), c.tilt);
        EXPECT_EQ(Shown(controls->wheel.get()), c.wheel);
        for (DriveAction a : {DriveAction::Accelerate, DriveAction::Brake, DriveAction::Nitro})
            EXPECT_TRUE(Shown(controls->button(a)));
        EXPECT_EQ(Log::Count("Controls holds no steering scheme (7); the arrow buttons are shown"), c.logged ? 1 : 0);
        EXPECT_EQ(PrefsManager::GetControlls(), c.saved) << "the HUD only reads the choice";

        // D is released again before the next case, so no held key carries over into it.
        input->SetKey(KeyCode::D, true);
        Step();
        EXPECT_TRUE(controls->IsPressed(DriveAction::Right)) << "keys steer in every scheme";
        input->SetKey(KeyCode::D, false);
        Step();
        EXPECT_FALSE(controls->IsPressed(DriveAction::Right));
    }
}

TEST_F(SteeringSchemes, TurningTheHudWheelSteersTheTractorInProportionAndLettingGoStraightensIt) {
    DriveControls* controls = Drive(2);
    const ui::Rect r = controls->wheel->GetComponent<ui::Widget>()->ScreenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Four tenths of the width from the centre keeps the pointer inside the widget, whose edge is
    // at half the width.
    const float reach = r.width * 0.4f;
    PointAt(centre + Vector2{0.f, -reach}); // top of the rim
    Press(true);
    // A stop at 45 degrees, about 0.99 of the reach from the centre, makes the drag follow the rim
    // instead of cutting across the wheel.
    PointAt(centre + Vector2{reach * 0.7f, -reach * 0.7f});
    PointAt(centre + Vector2{reach, 0.f}); // a quarter turn clockwise
    StepSeconds(1.f);
    const float lock = Tractor()->tuning.maxSteerAngle;
    EXPECT_NEAR(controls->wheel->angle(), 90.f, 0.5f);
    // The steering is the same share of full lock as the wheel's angle is of maxAngle: with a
    // maxAngle of 180, a quarter turn would give half lock.
    EXPECT_NEAR(Tractor()->steering(), lock * 90.f / controls->wheel->maxAngle, 0.05f * lock);

    Press(false);
    StepSeconds(1.f);
    EXPECT_EQ(controls->wheel->angle(), 0.f);
    EXPECT_NEAR(Tractor()->steering(), 0.f, 0.01f * lock);
}

TEST_F(SteeringSchemes, TiltSteersFromAPressOnTheViewButNotFromOneOnTheDriveButtons) {
    DriveControls* controls = Drive(1);
    // Right of the centre, clear of every panel.
    PointAt({1000.f, 330.f});
    // x 1000 is 360 to the right of the window's centre at 640, so the steer expected below is
    // positive.
    Press(true);
    StepSeconds(1.f);
    EXPECT_GT(DriveControls::AnalogSteer(controls), 0.5f);
    EXPECT_GT(Tractor()->steering(), 0.4f * Tractor()->tuning.maxSteerAngle);
    Press(false);
    StepSeconds(1.f);

    // The earlier press is released first, so this one begins on the accelerate button and not on
    // the view.
    const ui::Rect go = controls->accelerate->GetComponent<ui::Widget>()->ScreenRect();
    PointAt({go.x + go.width / 2, go.y + go.height / 2});
    Press(true);
    EXPECT_TRUE(controls->IsPressed(DriveAction::Accelerate));
    EXPECT_EQ(DriveControls::AnalogSteer(controls), 0.f) << "holding a button is not a tilt";
    Press(false);
}

} // namespace
} // namespace tf::test
