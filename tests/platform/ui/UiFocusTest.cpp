#include "common/EngineFixture.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFocusModule.h"
#include "platform/ui/UiInputModule.h"

#include <string>
#include <vector>

namespace tf::ui {
namespace {

// A screen of buttons driven by the arrow keys and a pad, as a player without a pointer would.
class UiFocusTest : public test::EngineFixture {
protected:
    UiFocusTest() {
        engine->AddModule<UiInputModule>(*engine);
        pad = &engine->AddModule<GamepadModule>(*engine);
        focus = &engine->AddModule<UiFocusModule>(*engine);
        canvas = engine->CreateObject("Canvas")->AddComponent<Canvas>();
    }
    Button* MakeButton(SceneObject* parent, const std::string& name, Rect r) {
        SceneObject* o = parent->CreateChild(name);
        o->AddComponent<Image>()->SetRect(r.x, r.y, r.width, r.height);
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    Button* MakeButton(const std::string& name, Rect r) { return MakeButton(canvas->gameObject(), name, r); }
    std::string Focused() const {
        const Button* b = focus->focused();
        return b ? b->gameObject()->name : "";
    }
    // The focused button after each tap of key.
    std::vector<std::string> Walk(KeyCode key, int taps) {
        std::vector<std::string> seen;
        for (int i = 0; i < taps; ++i) {
            TapKey(key);
            seen.push_back(Focused());
        }
        return seen;
    }
    std::vector<std::string> ReachableNames() const {
        std::vector<std::string> names;
        for (const Button* b : UiFocusModule::Reachable(*engine)) names.push_back(b->gameObject()->name);
        return names;
    }

    GamepadModule* pad = nullptr;
    UiFocusModule* focus = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiFocusTest, TheFocusFollowsScreenOrderAndWrapsBothWays) {
    // A 2 x 2 grid over a wide button, built out of order.
    MakeButton("Wide", {100, 400, 600, 80});
    MakeButton("TopRight", {400, 100, 200, 80});
    MakeButton("TopLeft", {100, 100, 200, 80});
    MakeButton("MidRight", {400, 250, 200, 80});
    MakeButton("MidLeft", {100, 255, 200, 80}); // a little lower: still the same row
    EXPECT_EQ(ReachableNames(), (std::vector<std::string>{"TopLeft", "TopRight", "MidLeft", "MidRight", "Wide"}));
    EXPECT_EQ(Focused(), ""); // no ring until a key asks for it
    TapKey(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "TopLeft"); // the first press shows the ring where it starts
    EXPECT_EQ(Walk(KeyCode::RightArrow, 5),
              (std::vector<std::string>{"TopRight", "MidLeft", "MidRight", "Wide", "TopLeft"}));
    EXPECT_EQ(Walk(KeyCode::LeftArrow, 2), (std::vector<std::string>{"Wide", "MidRight"}));
    // Up and down keep to the column, and wrap from the bottom row to the top.
    EXPECT_EQ(Walk(KeyCode::DownArrow, 2), (std::vector<std::string>{"Wide", "TopRight"}));
    EXPECT_EQ(Walk(KeyCode::UpArrow, 2), (std::vector<std::string>{"Wide", "MidRight"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, FocusStartsOnTheMainButtonAndEnterOrAPressesTheFocusedOne) {
    MakeButton("Settings", {100, 100, 200, 80});
    MakeButton("Play", {100, 300, 200, 80})->primary = true;
    TapKey(KeyCode::Return); // accept at once presses the main button
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(Focused(), "Play");
    TapKey(KeyCode::UpArrow);
    pad->PressAccept();
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Settings"}));
}

TEST_F(UiFocusTest, SkipsWhatAClickCouldNotReachAndMovesIntoAnOpenedDialog) {
    MakeButton("Play", {100, 100, 200, 80})->primary = true;
    MakeButton("Locked", {100, 300, 200, 80})->interactable = false;
    SceneObject* hidden = MakeButton("Hidden", {500, 100, 200, 80})->gameObject();
    hidden->SetActive(false);
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(Walk(KeyCode::DownArrow, 2), (std::vector<std::string>{"Play", "Play"})); // alone on screen
    // A dialog opens over the screen: the focus moves into it and cannot leave it.
    SceneObject* dialog = canvas->gameObject()->CreateChild("Dialog");
    auto* box = dialog->AddComponent<Image>();
    box->SetRect(300, 200, 600, 300);
    box->modal = true;
    MakeButton(dialog, "No", {20, 200, 200, 80})->cancel = true;
    MakeButton(dialog, "Yes", {380, 200, 200, 80})->primary = true;
    Step();
    EXPECT_EQ(Focused(), "Yes"); // at once, without a key
    EXPECT_EQ(Walk(KeyCode::RightArrow, 2), (std::vector<std::string>{"No", "Yes"}));
    // Escape and B press the dialog's way back, as its Back button would.
    TapKey(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"No"}));
    pad->PressBack();
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"No", "No"}));
    dialog->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "Play"); // back on the screen's main button
}

// A button of another canvas that a dialog does not cover (an ad's banner) keeps no focus from the dialog.
TEST_F(UiFocusTest, ADialogOpeningBesideAFocusedButtonOfAnotherCanvasTakesTheFocus) {
    canvas->keysDrive = true;
    auto* banner = engine->CreateObject("BannerCanvas")->AddComponent<Canvas>();
    banner->sortOrder = 10;
    MakeButton(banner->gameObject(), "Banner", {480, 660, 320, 60});
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Banner"); // alone in reach
    SceneObject* cover = canvas->gameObject()->CreateChild("Statement");
    cover->AddComponent<Image>()->Stretch();
    MakeButton(cover, "Continue", {750, 450, 170, 70})->primary = true;
    Step();
    EXPECT_EQ(Focused(), "Continue");
    TapKey(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Continue"}));
    // Moving to the banner by hand is still allowed, and the focus stays there.
    TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Focused(), "Banner");
}

TEST_F(UiFocusTest, ADrivingHudTakesNoFocusOutsideItsDialogsAndAPointerPutsTheRingAway) {
    canvas->keysDrive = true;
    MakeButton("Pause", {1200, 20, 60, 60});
    TapKey(KeyCode::RightArrow);
    TapKey(KeyCode::Return);
    EXPECT_EQ(Focused(), ""); // the arrows steer: the HUD's own buttons stay out of it
    EXPECT_TRUE(clicks.empty());
    SceneObject* cover = canvas->gameObject()->CreateChild("PauseMenu");
    cover->AddComponent<Image>()->Stretch();
    MakeButton(cover, "Resume", {800, 500, 200, 80})->primary = true;
    Step();
    TapKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Resume");
    input().SetMousePosition({10, 10});
    input().SetMouseButton(0, true);
    Step();
    EXPECT_EQ(Focused(), "");
}

TEST_F(UiFocusTest, WhileKeysDriveNeitherABannerNorAClosedDialogKeepsTheRing) {
    canvas->keysDrive = true;
    auto* banner = engine->CreateObject("Banner")->AddComponent<Canvas>();
    banner->sortOrder = 10;
    banner->pointerOnly = true;
    MakeButton(banner->gameObject(), "BannerAd", {480, 660, 320, 60});
    SceneObject* cover = canvas->gameObject()->CreateChild("Statement");
    cover->AddComponent<Image>()->Stretch();
    MakeButton(cover, "Continue", {800, 500, 200, 80})->primary = true;
    Step();
    EXPECT_EQ(ReachableNames(), (std::vector<std::string>{"Continue"})) << "a banner never takes the focus";
    TapKey(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "Continue");
    TapKey(KeyCode::Return);
    ASSERT_EQ(clicks, (std::vector<std::string>{"Continue"}));
    cover->SetActive(false);
    // Driving: every arrow and Enter belongs to the vehicle, so the ring is gone and the banner is never pressed.
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::Return, KeyCode::Tab}) {
        TapKey(key);
        EXPECT_EQ(Focused(), "");
    }
    EXPECT_EQ(clicks.size(), 1u);
    cover->SetActive(true);
    TapKey(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Continue") << "the next dialog starts on its main button";
}

TEST_F(UiFocusTest, ThePadsStickMovesTheFocusOncePerPushPastHalfWay) {
    MakeButton("A", {100, 100, 200, 80});
    MakeButton("B", {400, 100, 200, 80});
    MakeButton("C", {700, 100, 200, 80});
    pad->SetConnected(true);
    pad->PressDirection(PadDirection::Right);
    Step();
    EXPECT_EQ(Focused(), "A");
    const struct {
        float x;
        const char* focused;
    } pushes[] = {
        {0.4f, "A"}, {0.6f, "B"}, {0.9f, "B"}, {0.4f, "B"}, {0.2f, "B"}, {0.7f, "C"}, {0.f, "C"}, {-0.8f, "B"},
    };
    for (const auto& p : pushes) {
        SCOPED_TRACE(p.x);
        pad->SetStick(p.x);
        Step();
        EXPECT_EQ(Focused(), p.focused);
    }
}

} // namespace
} // namespace tf::ui
