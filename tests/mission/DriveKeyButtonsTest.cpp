// The keyboard bridge to the drive controls, and a tractor driven by keys through them into the zones.
#include "mission/DriveKeyButtons.h"

#include "ZoneFixture.h"
#include "platform/input/InputModule.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <map>

namespace tf::test {
namespace {

// Puts the buttons, the driving controls and the key bridge on one HUD holder, so a key's effect
// can be read from the pressed state of the on-screen button, just as a touch's can.
class DriveKeyButtonsTest : public ZoneFixture {
protected:
    // The five drive buttons under the HUD's driving controls, and the bridge to them.
    void BuildControls() {
        SceneObject* holder = g.driveControls;
        for (DriveAction a :
             {DriveAction::Accelerate, DriveAction::Brake, DriveAction::Left, DriveAction::Right, DriveAction::Nitro}) {
            auto* b = holder->CreateChild("DriveButton")->AddComponent<DriveButton>();
            b->action = a;
            // Each build overwrites the entries, so the map holds the buttons of the latest scene
            // only.
            buttons[a] = b;
        }
        controls = holder->AddComponent<DriveControls>();
        keys = holder->AddComponent<DriveKeyButtons>();
        keys->raceButton = buttons[DriveAction::Accelerate];
        keys->brakeButton = buttons[DriveAction::Brake];
        keys->leftButton = buttons[DriveAction::Left];
        keys->rightButton = buttons[DriveAction::Right];
        keys->nitroButton = buttons[DriveAction::Nitro];
    }
    InputModule& input() { return *engine->GetModule<InputModule>(); }
    // Indexing adds a null entry for an action that has no button yet, so BuildControls must have
    // run first.
    bool Pressed(DriveAction a) { return buttons[a]->pressed; }

    std::map<DriveAction, DriveButton*> buttons;
    DriveControls* controls = nullptr;
    DriveKeyButtons* keys = nullptr;
};

TEST_F(DriveKeyButtonsTest, KeysPressAndReleaseTheirControlsOnlyOnTheirOwnEdges) {
    using A = DriveAction;
    // One frame's key events and the controls that must be pressed after it. Key state carries
    // over: a key stays held until an up list names it.
    struct Frame {
        std::vector<KeyCode> down, up;
        std::vector<A> pressed; // every other control is released
    };
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"each key and its twin",
         {{{KeyCode::W}, {}, {A::Accelerate}},
          {{KeyCode::DownArrow}, {KeyCode::W}, {A::Brake}},
          {{KeyCode::A}, {KeyCode::DownArrow}, {A::Left}},
          {{KeyCode::RightArrow}, {KeyCode::A}, {A::Right}},
          {{KeyCode::F}, {KeyCode::RightArrow}, {A::Nitro}},
          {{}, {KeyCode::F}, {}}}},
        {"releasing Up clears accelerate although W is held",
         {{{KeyCode::W}, {}, {A::Accelerate}},
          {{KeyCode::UpArrow}, {}, {A::Accelerate}},
          {{}, {KeyCode::UpArrow}, {}}}},
        {"accelerate and brake together", {{{KeyCode::W, KeyCode::S}, {}, {A::Accelerate, A::Brake}}}},
        {"no arrow key presses nitro",
         {{{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow},
           {},
           {A::Accelerate, A::Brake, A::Left, A::Right}}}},
        {"down and up within one frame stays pressed until the next release",
         {{{KeyCode::D}, {KeyCode::D}, {A::Right}},
          {{}, {}, {A::Right}},
          {{KeyCode::D}, {}, {A::Right}},
          {{}, {KeyCode::D}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene = [&](Engine&) { BuildControls(); };
        Play(2);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            const Frame& f = c.frames[i];
            // Downs go in before ups and both before the step, so a key in both lists is pressed
            // and released within one frame; the press must win over the release.
            for (KeyCode k : f.down) input().SetKey(k, true);
            for (KeyCode k : f.up) input().SetKey(k, false);
            Step();
            // Every button is compared, so a control pressed by mistake fails as surely as one
            // left out.
            for (auto [action, button] : buttons) {
                const bool expected = std::find(f.pressed.begin(), f.pressed.end(), action) != f.pressed.end();
                EXPECT_EQ(button->pressed, expected) << static_cast<int>(action);
            }
        }
        // Lets go of every key before the next case: the second one ends with W still held, and
        // the third needs a fresh press of W.
        for (int k = 0; k < kKeyCodeCount; ++k) input().SetKey(static_cast<KeyCode>(k), false);
        Step();
    }
}

TEST_F(DriveKeyButtonsTest, TouchOnAControlIsLeftAloneWithoutKeyEvents) {
    scene = [&](Engine&) { BuildControls(); };
    Play(2);
    buttons[DriveAction::Left]->OnPointerDown({});
    input().SetKey(KeyCode::W, true);
    Step(3);
    EXPECT_TRUE(Pressed(DriveAction::Left));
    // D goes down and up before the step, which presses Right and leaves it pressed; Left, with no
    // event from its own keys, keeps the touch.
    input().SetKey(KeyCode::D, true);
    input().SetKey(KeyCode::D, false);
    Step();
    EXPECT_TRUE(Pressed(DriveAction::Left));
    EXPECT_TRUE(Pressed(DriveAction::Right));
}

TEST_F(DriveKeyButtonsTest, ATractorDrivenByKeysPicksUpACoinAndCrashes) {
    VehicleController* tractor = nullptr;
    TriggerObject* zones = nullptr;
    SceneObject* coin = nullptr;
    ParticleSystem* sparkles = nullptr;
    scene = [&](Engine& e) {
        Ground();
        BuildControls();
        SceneObject* o = e.CreateObject("Tractor");
        o->tag = "Player";
        // Held to the end of the lambda, so the tuning and the coin effect are set before the
        // batch closes.
        auto batch = e.BatchActivation();
        tractor = o->AddComponent<VehicleController>();
        tractor->tuning = VehicleTuning::FarmTractor();
        zones = o->AddComponent<TriggerObject>();
        coin = Zone("Coin", "coin", {0, 1, 12}, {2, 2, 2});
        Zone("Pond", "Failed", {0, 1, 20}, {6, 2, 2});
        SceneObject* sparkle = e.CreateObject("CoinEffect", o);
        // Switched off before the particle system is added, so that it does not start by itself;
        // the pick-up has to turn it on.
        sparkle->SetActive(false);
        sparkles = sparkle->AddComponent<ParticleSystem>();
        sparkles->look.rate = 90.f;
        zones->coinEffect = sparkle;
    };
    Play(3);
    StepSeconds(1.f); // settle on the wheels
    // Filled up first, so that a reading below 100 later shows the nitro being used.
    tractor->SetNitro(100.f);
    input().SetKey(KeyCode::W, true);
    input().SetKey(KeyCode::F, true); // a default nitro key, pressed through the bridge
    StepSeconds(2.f);
    EXPECT_TRUE(Pressed(DriveAction::Nitro));
    EXPECT_LT(tractor->nitro(), 100.f);
    ASSERT_TRUE(coin->activeSelf()) << "the coin lies further on";
    // Waits by frames until the coin goes, as the arrival depends on the vehicle's physics; 500 is
    // the limit if it never gets there.
    for (int i = 0; i < 500 && coin->activeSelf(); ++i) Step();
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(g.levels->coincounter, 10);
    EXPECT_TRUE(sparkles->isPlaying()) << "the pick-up sparkles";
    StepSeconds(0.3f);
    EXPECT_FALSE(sparkles->isPlaying()) << "a short burst, not a fountain";
    // IsOnce stays true until the crash clears it, so the loop drives on to the pond.
    for (int i = 0; i < 500 && zones->IsOnce; ++i) Step();
    EXPECT_FALSE(zones->IsOnce);
    EXPECT_FALSE(tractor->enabled()) << "a crash takes the controls away";
    // Past 15 means the crash came at the pond, centred at 20, and not at the coin at 12.
    EXPECT_GT(tractor->transform().position().z, 15.f);
    StepSeconds(2.1f);
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
}

} // namespace
} // namespace tf::test
