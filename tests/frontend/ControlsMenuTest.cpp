// The controls screen: rebinding a key by pressing it, stepping a pad control, defaults and back, all saved.
#include "frontend/ControlsMenu.h"

#include "common/EngineFixture.h"
#include "content/ControlsScreenPrefab.h"
#include "content/WidgetPrefabs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/UiFocusModule.h"
#include "platform/ui/UiInputModule.h"

namespace tf::test {
namespace {

// Labels are looked up by the action's enum value, so the menu's label arrays have to be in the
// same order as DriveAction.
class BindingsScreen : public EngineFixture {
protected:
    BindingsScreen() {
        // The screen is switched on by hand and stepped once, so its labels are filled before a
        // test reads them.
        menu = content::MakeControlsScreen(content::MakeCanvas(*engine, "Canvas", 0));
        menu->gameObject()->SetActive(true);
        Step();
    }
    std::string Keys(DriveAction a) { return menu->keyLabels[static_cast<size_t>(a)]->text; }
    std::string Pad(DriveAction a) { return menu->padLabels[static_cast<size_t>(a)]->text; }

    ControlsMenu* menu = nullptr;
};

// The new key goes to the front and the former first key, S, moves to second place. A key serves
// one action at a time, so W is taken from Accelerate, which keeps Up Arrow.
TEST_F(BindingsScreen, APressedKeyBecomesTheActionsFirstKeyAndIsSaved) {
    EXPECT_EQ(Keys(DriveAction::Accelerate), "W / Up Arrow");
    EXPECT_EQ(Pad(DriveAction::Nitro), "A / X Button");
    EXPECT_EQ(Pad(DriveAction::HandBrake), "B Button");
    ASSERT_TRUE(ui::PressButton(*engine, "BrakeKeysButton"));
    EXPECT_TRUE(menu->listening());
    EXPECT_EQ(menu->prompt->text, "Press a key for Brake (Escape: cancel)");
    TapKey(KeyCode::W);
    EXPECT_FALSE(menu->listening());
    EXPECT_EQ(Keys(DriveAction::Brake), "W / S");
    EXPECT_EQ(Keys(DriveAction::Accelerate), "Up Arrow");
    // The saved text holds the keys in order, separated by a comma, so the first key stays first
    // after loading.
    EXPECT_EQ(engine->store().GetString("bind.key.brake"), "W,S");
    EXPECT_EQ(menu->prompt->text, "");

    // Escape ends the prompt and is not stored, so Nitro keeps both of its keys.
    ASSERT_TRUE(ui::PressButton(*engine, "NitroKeysButton"));
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(menu->listening());
    EXPECT_EQ(Keys(DriveAction::Nitro), "Left Shift / F") << "Escape cancels";
}

// A press on a pad button moves the action to another control. Here Accelerate goes from Right
// Trigger to Left Trigger, which Brake held, so Brake receives Right Trigger and no control is
// used twice.
TEST_F(BindingsScreen, PadControlsStepAndSwapAndDefaultsComeBack) {
    ASSERT_TRUE(ui::PressButton(*engine, "AcceleratePadButton"));
    EXPECT_EQ(Pad(DriveAction::Accelerate), "Left Trigger");
    EXPECT_EQ(Pad(DriveAction::Brake), "Right Trigger");
    // The bindings themselves are checked too, since a label could change without them.
    EXPECT_EQ(DriveBindings::Current().pad(DriveAction::Brake), PadControl::RightTrigger);

    ASSERT_TRUE(ui::PressButton(*engine, content::ControlsButtons::kDefaults));
    EXPECT_EQ(Pad(DriveAction::Accelerate), "Right Trigger");
    // Restoring the defaults removes the saved entry instead of writing the default into it.
    EXPECT_FALSE(engine->store().HasKey("bind.pad.accelerate"));
    ASSERT_TRUE(ui::PressButton(*engine, content::ControlsButtons::kBack));
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST_F(BindingsScreen, WithTheKeysAloneEnterOpensThePromptAndTheNextKeyIsTheAnswerNotAMenuMove) {
    // Both modules are needed for this test: without them the keys would not move a focus or press
    // a focused button.
    engine->AddModule<ui::UiInputModule>(*engine);
    auto& focus = engine->AddModule<ui::UiFocusModule>(*engine);
    // The first arrow press gives the focus a place to start; the loop below ends at once while
    // nothing is focused. Its limit of 20 presses stops it if the button cannot be reached.
    TapKey(KeyCode::RightArrow);
    for (int i = 0; i < 20 && focus.focused() && focus.focused()->gameObject()->name != "BrakeKeysButton"; ++i)
        TapKey(KeyCode::RightArrow);
    ASSERT_NE(focus.focused(), nullptr);
    ASSERT_EQ(focus.focused()->gameObject()->name, "BrakeKeysButton");
    TapKey(KeyCode::Return);
    EXPECT_TRUE(menu->listening()) << "the Enter that opened the prompt is not its answer";
    // Right Arrow both moves the focus and can be bound. While the prompt listens, the key must go
    // to the binding alone, so the focus is checked again afterwards.
    TapKey(KeyCode::RightArrow);
    EXPECT_FALSE(menu->listening());
    EXPECT_EQ(Keys(DriveAction::Brake), "Right Arrow / S");
    EXPECT_EQ(focus.focused()->gameObject()->name, "BrakeKeysButton") << "the answer did not move the focus";
}

} // namespace
} // namespace tf::test
