// Drive bindings: saved and restored through the settings store, rebinding rules, and the drive controls and
// the keyboard bridge following them.
#include "platform/packages/DriveBindings.h"

#include "common/EngineFixture.h"
#include "mission/DriveKeyButtons.h"
#include "platform/input/GamepadModule.h"
#include "platform/packages/DriveControls.h"
#include "platform/store/SettingsStore.h"

namespace tf::test {
namespace {

using A = DriveAction;

// The store and input accessors go through the engine on each call. input() dereferences what
// GetModule returns, so the fixture's engine must already hold an InputModule.
class Bindings : public EngineFixture {
protected:
    SettingsStore& store() { return engine->store(); }
    InputModule& input() { return *engine->GetModule<InputModule>(); }
};

TEST_F(Bindings, RebindingIsSavedReloadedAndRestoredToTheDefaults) {
    EXPECT_EQ(DriveBindings::Current(), DriveBindings::Defaults()) << "an empty store reads the defaults";
    DriveBindings b = DriveBindings::Defaults();
    // A newly bound key goes in front and the older ones move back. Accelerate starts as W,
    // UpArrow, so adding Q gives Q, W and pushes UpArrow out past the limit of two.
    b.BindKey(A::Accelerate, KeyCode::Q);
    // LeftTrigger is the brake's default control. Binding it here hands the brake the RightTrigger
    // that accelerate gives up, so neither action is left without a control.
    b.BindPad(A::Accelerate, PadControl::LeftTrigger);
    b.Save(store());
    EXPECT_EQ(store().GetString("bind.key.accelerate"), "Q,W");
    EXPECT_EQ(store().GetString("bind.pad.accelerate"), "LeftTrigger");
    EXPECT_EQ(store().GetString("bind.pad.brake"), "RightTrigger") << "the triggers swapped";
    EXPECT_EQ(DriveBindings::Current(), b);
    store().DeleteAll();
    EXPECT_EQ(DriveBindings::Current(), DriveBindings::Defaults()) << "any write to the store is seen";
    // DeleteAll removed the saved bindings, so they are written again to give RestoreDefaults
    // something to remove.
    b.Save(store());

    // Restoring erases the saved entries and does not write the default values over them, hence
    // the HasKey check.
    DriveBindings::RestoreDefaults(store());
    EXPECT_FALSE(store().HasKey("bind.key.accelerate"));
    EXPECT_EQ(DriveBindings::Current(), DriveBindings::Defaults());
}

TEST_F(Bindings, KeysMoveBetweenActionsAndAnActionKeepsAtMostTwo) {
    DriveBindings b = DriveBindings::Defaults();
    // UpArrow belongs to accelerate at first. Brake takes it in front of S, and its own DownArrow
    // drops off the end.
    b.BindKey(A::Brake, KeyCode::UpArrow);
    EXPECT_EQ(b.keys(A::Brake), (std::vector<KeyCode>{KeyCode::UpArrow, KeyCode::S}));
    EXPECT_EQ(b.keys(A::Accelerate), (std::vector<KeyCode>{KeyCode::W})) << "one key does one thing";
    // Binding None is no way to clear an action: the two keys stay.
    b.BindKey(A::Brake, KeyCode::None);
    EXPECT_EQ(b.keys(A::Brake).size(), 2u);
    // SetKeys replaces the whole list instead of adding to it. The repeated Space is kept once,
    // and W is taken from accelerate, which had no other key left.
    b.SetKeys(A::Nitro, {KeyCode::Space, KeyCode::W, KeyCode::Space});
    EXPECT_EQ(b.keys(A::Nitro), (std::vector<KeyCode>{KeyCode::Space, KeyCode::W}));
    EXPECT_TRUE(b.keys(A::Accelerate).empty());
    // With Left cleared first, Right takes StickLeft without a swap, so Left stays at None instead
    // of getting Right's former control.
    b.BindPad(A::Left, PadControl::None);
    b.BindPad(A::Right, PadControl::StickLeft);
    EXPECT_EQ(b.pad(A::Right), PadControl::StickLeft);
    EXPECT_EQ(b.pad(A::Left), PadControl::None);
    // A null pad state is accepted and steers straight.
    EXPECT_EQ(b.PadSteer(nullptr), 0.f);
}

TEST_F(Bindings, UnreadableSavedValuesFallBackToTheDefaultWithALogLine) {
    // A list is accepted or refused as a whole: "Q,Nope" yields W and UpArrow, not Q alone. Three
    // keys are over the limit, and None does not count as a key name, but a trailing comma is
    // tolerated.
    const struct {
        const char* value;
        bool readable;
        std::vector<KeyCode> keys;
    } cases[] = {
        {"", true, {}},
        {"Space", true, {KeyCode::Space}},
        {"Q,Nope", false, {KeyCode::W, KeyCode::UpArrow}},
        {"Q,E,R", false, {KeyCode::W, KeyCode::UpArrow}},
        {"None", false, {KeyCode::W, KeyCode::UpArrow}},
        {"Q,", true, {KeyCode::Q}},
    };
    for (const auto& c : cases) {
        // The log is searched as a whole, so a line left by an earlier case would make a later one
        // look unreadable.
        Log::Clear();
        store().SetString("bind.key.accelerate", c.value);
        EXPECT_EQ(DriveBindings::Current().keys(A::Accelerate), c.keys) << c.value;
        EXPECT_EQ(Log::Contains("Bindings: unreadable bind.key.accelerate, using the default keys"), !c.readable)
            << c.value;
        // Reading a bad value also removes it from the store. The next read then finds nothing and
        // takes the default silently.
        EXPECT_EQ(store().HasKey("bind.key.accelerate"), c.readable) << "a bad value is reported once: " << c.value;
    }
    // A number stored where a key list is expected counts as unreadable too, just like a pad
    // control with an unknown name.
    store().SetInt("bind.key.brake", 3);
    store().SetString("bind.pad.brake", "Wheel");
    const DriveBindings b = DriveBindings::Current();
    EXPECT_EQ(b.keys(A::Brake), (std::vector<KeyCode>{KeyCode::S, KeyCode::DownArrow}));
    EXPECT_EQ(b.pad(A::Brake), PadControl::LeftTrigger);
    EXPECT_TRUE(Log::Contains("Bindings: unreadable bind.pad.brake, using the default pad control"));
    // The second read must add no lines. The log was last cleared before the final, readable case,
    // so the two lines counted belong to the two bad brake values.
    DriveBindings::Current();
    EXPECT_EQ(Log::Lines().size(), 2u);
}

TEST_F(Bindings, DriveControlsAndTheKeyBridgeFollowTheSavedBindings) {
    auto& pad = engine->AddModule<GamepadModule>(*engine);
    SceneObject* hud = engine->CreateObject("Hud");
    auto* button = hud->CreateChild("Race")->AddComponent<DriveButton>();
    auto* bridge = hud->AddComponent<DriveKeyButtons>();
    bridge->raceButton = button;

    DriveBindings b = DriveBindings::Defaults();
    // One key in the list means W is no longer bound at all, which the first check below relies
    // on.
    b.SetKeys(A::Accelerate, {KeyCode::Q});
    b.BindPad(A::Accelerate, PadControl::NitroButton);
    b.Save(store());

    // W stays down for the rest of the test, so every later check also shows that it has no
    // effect.
    input().SetKey(KeyCode::W, true);
    Step();
    EXPECT_FALSE(DriveControls::KeyPressed(A::Accelerate));
    EXPECT_FALSE(button->pressed);
    input().SetKey(KeyCode::Q, true);
    Step();
    EXPECT_TRUE(DriveControls::KeyPressed(A::Accelerate));
    EXPECT_TRUE(button->pressed);
    // Q is let go before the pad is used, so a later Accelerate can come only from the pad.
    input().SetKey(KeyCode::Q, false);
    Step();
    EXPECT_FALSE(button->pressed);

    pad.SetConnected(true);
    // The first argument is the right trigger. Accelerate took the nitro button, and nitro
    // received the trigger in exchange.
    pad.SetTriggers(1.f, 0.f);
    Step();
    EXPECT_FALSE(DriveControls::KeyPressed(A::Accelerate));
    EXPECT_TRUE(DriveControls::KeyPressed(A::Nitro)) << "nitro took the right trigger";
    pad.SetNitro(true);
    Step();
    EXPECT_TRUE(DriveControls::KeyPressed(A::Accelerate));
}

} // namespace
} // namespace tf::test
