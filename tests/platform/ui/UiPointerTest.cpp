/*
 * Feeds mouse and touch input to the engine frame by frame and checks which button, slider or
 * drive button reacts. The helpers write positions and pressed states into InputModule, and a Step
 * then lets UiInputModule turn them into hover, press, click and drag. Results are read from the
 * clicks list, from the widget itself or from the module's hovered, pressed and handler. The touch
 * fixture builds on the mouse one and tells fingers apart by id.
 */
#include "common/EngineFixture.h"
#include "platform/input/InputModule.h"
#include "platform/packages/DriveButton.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInputModule.h"

namespace tf::ui {
namespace {

// The pointer as a player moves it: screen pixels, origin bottom-left, on a 1280 x 720 window.
class UiPointerTest : public test::EngineFixture {
protected:
    // UiInputModule is added here, but InputModule is only looked up, so the base fixture's engine
    // must already have one.
    UiPointerTest() {
        pointer = &engine->AddModule<UiInputModule>(*engine);
        input = engine->GetModule<InputModule>();
        canvas = engine->CreateObject("Canvas")->AddComponent<Canvas>();
    }
    Button* MakeButton(const char* name, Rect r) {
        SceneObject* o = canvas->gameObject()->CreateChild(name);
        o->AddComponent<Image>()->SetRect(r.x, r.y, r.width, r.height);
        auto* b = o->AddComponent<Button>();
        // The lambda keeps the name as a bare pointer, so it must outlive the button; the tests
        // pass string literals.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Moves to a canvas point (origin top-left) and runs a frame.
    void MoveTo(float x, float y) {
        // Flips y, as the input origin is at the bottom: on a 720 high window, canvas y 130
        // becomes screen y 590. There is no scaling, so this fits only a window of the canvas's
        // own size.
        input->SetMousePosition({x, static_cast<float>(Screen::height()) - y});
        Step();
    }
    // Runs a frame per change, so a press and its release are seen in separate frames.
    void Press(bool down) {
        input->SetMouseButton(0, down);
        Step();
    }

    // Plain pointers to objects the engine holds; the fixture deletes none of them.
    UiInputModule* pointer = nullptr;
    InputModule* input = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiPointerTest, PressAndReleaseOnTheSameButtonClicksOnce) {
    Button* play = MakeButton("Play", {100, 100, 200, 80});
    MakeButton("Quit", {100, 300, 200, 80});
    MoveTo(150, 130);
    EXPECT_EQ(pointer->hovered(), play);
    Press(true);
    EXPECT_EQ(pointer->pressed(), play);
    EXPECT_TRUE(clicks.empty()); // a click lands on release
    Press(false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(pointer->pressed(), nullptr);
}

TEST_F(UiPointerTest, ReleasingElsewhereOrOnADisabledButtonDoesNotClick) {
    MakeButton("Play", {100, 100, 200, 80});
    Button* quit = MakeButton("Quit", {100, 300, 200, 80});
    MoveTo(150, 130);
    Press(true);
    MoveTo(150, 330); // dragged off onto another button
    Press(false);
    // Second case: the press and the release are both on Quit, but it is disabled. The single
    // check at the end covers both cases.
    quit->interactable = false;
    MoveTo(150, 330);
    Press(true);
    Press(false);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerTest, CanvasPointsScaleWithTheWindow) {
    MakeButton("Corner", {1180, 620, 100, 100});
    // Half the canvas size, so a pixel counts as two canvas points: (635, 5) becomes x = 1270 and
    // y = (360 - 5) * 2 = 710, inside Corner.
    Screen::SetSize(640, 360);
    // The bottom-right corner of a half-size window is the bottom-right of the canvas.
    input->SetMousePosition({635, 5});
    Step();
    Press(true);
    Press(false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Corner"}));
    EXPECT_EQ(UiInputModule::ScreenToCanvas({0, 360}), (Vector2{0, 0}));
}

TEST_F(UiPointerTest, DraggingASliderFollowsThePointerAcrossItsWidth) {
    SceneObject* o = canvas->gameObject()->CreateChild("Volume");
    o->AddComponent<Image>()->SetRect(200, 200, 400, 40);
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    MoveTo(300, 220);
    Press(true);
    // The slider spans x 200..600, so a press at 300 gives (300 - 200) / 400 = 0.25 at once,
    // before any drag.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    MoveTo(900, 220); // past the end: clamped, and still dragging off the slider
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    Press(false);
    // x = 200 is the slider's left end, so a drag still going on would pull the value down to 0.
    MoveTo(200, 220);
    EXPECT_FLOAT_EQ(slider->value(), 1.f); // released: moving no longer drags
    // One notification for the press and one for the drag; the release and the move after it add
    // none.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.f}));
}

TEST_F(UiPointerTest, BlockedPointerReachesNoCanvas) {
    MakeButton("Play", {100, 100, 200, 80});
    pointer->SetBlocked(true);
    MoveTo(150, 130);
    Press(true);
    Press(false);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(pointer->hovered(), nullptr);
}

TEST_F(UiPointerTest, DriveButtonsAreHeldWhileThePointerIsDown) {
    SceneObject* o = canvas->gameObject()->CreateChild("Accelerate");
    o->AddComponent<Image>()->SetRect(1100, 500, 150, 150);
    auto* gas = o->AddComponent<DriveButton>();
    MoveTo(1150, 550);
    Press(true);
    EXPECT_TRUE(gas->pressed);
    MoveTo(600, 300); // sliding off keeps it held until release
    EXPECT_TRUE(gas->pressed);
    Press(false);
    EXPECT_FALSE(gas->pressed);
    EXPECT_EQ(pointer->handler(), nullptr);
}

// Fingers on a touch screen: each finger is its own pointer, in canvas points on the 1280 x 720 window.
class UiTouchTest : public UiPointerTest {
protected:
    DriveButton* MakeDriveButton(const char* name, Rect r, DriveAction action) {
        SceneObject* o = canvas->gameObject()->CreateChild(name);
        o->AddComponent<Image>()->SetRect(r.x, r.y, r.width, r.height);
        auto* b = o->AddComponent<DriveButton>();
        b->action = action;
        return b;
    }
    Vector2 At(float x, float y) const { return {x, static_cast<float>(Screen::height()) - y}; }
    // Only records the touch; the caller runs the Step, so several changes can fall into one
    // frame.
    void Finger(int id, bool down, float x, float y) { input->SetTouch(id, down, At(x, y)); }
};

TEST_F(UiTouchTest, TwoFingersHoldGoAndASteerArrowTogether) {
    DriveButton* go = MakeDriveButton("Go", {1100, 500, 150, 150}, DriveAction::Accelerate);
    DriveButton* left = MakeDriveButton("Left", {40, 500, 150, 150}, DriveAction::Left);
    Finger(0, true, 1170, 570);
    Step();
    Finger(1, true, 110, 570);
    // Three frames with no new input: holding must last without the touches being sent again.
    Step(3);
    EXPECT_TRUE(go->pressed);
    EXPECT_TRUE(left->pressed);
    // Each finger id has its own handler, so the second press must not replace the first.
    EXPECT_EQ(pointer->handler(0), static_cast<PointerHandler*>(go));
    EXPECT_EQ(pointer->handler(1), static_cast<PointerHandler*>(left));
    Finger(1, false, 110, 570); // lifting the steering finger keeps the throttle held
    Step();
    EXPECT_TRUE(go->pressed);
    EXPECT_FALSE(left->pressed);
    Finger(0, false, 1170, 570);
    Step();
    EXPECT_FALSE(go->pressed);
}

TEST_F(UiTouchTest, AButtonHeldByTwoFingersStaysHeldUntilTheLastLetsGo) {
    DriveButton* go = MakeDriveButton("Go", {1000, 400, 250, 250}, DriveAction::Accelerate);
    Finger(0, true, 1050, 450);
    // Both fingers land on the button in the same frame, so lifting one must not simply clear its
    // pressed state.
    Finger(1, true, 1200, 600);
    Step();
    Finger(0, false, 1050, 450);
    Step();
    EXPECT_TRUE(go->pressed);
    Finger(1, false, 1200, 600);
    Step();
    EXPECT_FALSE(go->pressed);
}

TEST_F(UiTouchTest, AButtonAnswersOnReleaseInsideItOnly) {
    MakeButton("Play", {100, 100, 200, 80});
    MakeButton("Quit", {100, 300, 200, 80});
    const struct {
        const char* name;
        float upX, upY;
        std::vector<std::string> clicks;
    } cases[] = {
        {"lifted inside", 160, 140, {"Play"}},
        {"slid off and lifted on another button", 160, 340, {}},
        {"slid off and lifted on nothing", 700, 140, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so clicks left from the row before would spoil the
        // comparison.
        clicks.clear();
        Finger(3, true, 150, 130);
        Step();
        EXPECT_TRUE(clicks.empty()); // nothing on the press
        // The finger slides while still down and gets a frame there, so the lift comes after the
        // move has been seen.
        input->MoveTouch(3, At(c.upX, c.upY));
        Step();
        Finger(3, false, c.upX, c.upY);
        Step();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(UiTouchTest, ATapWithinOneFrameClicksOnceAndAFingerOnTheViewIsReported) {
    MakeButton("Play", {100, 100, 200, 80});
    Finger(0, true, 150, 130);
    // Down and up arrive before the Step, so by the time the frame runs the finger is already
    // lifted; the tap must still count.
    Finger(0, false, 150, 130);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
    Finger(2, true, 900, 400);
    Step();
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(pointer->viewPointer().has_value());
    EXPECT_FLOAT_EQ(pointer->viewPointer()->x, 900.f);
    Finger(2, false, 900, 400);
    Step();
    EXPECT_FALSE(pointer->pointerOnView());
}

// The button under a still mouse is kept between frames; it must still be found again whenever what decides it
// changes.
TEST_F(UiPointerTest, HoverFollowsTheMouseAndTheButtonUnderIt) {
    Button* play = MakeButton("Play", {100, 100, 200, 80});
    Button* quit = MakeButton("Quit", {100, 300, 200, 80});
    MoveTo(150, 130);
    EXPECT_EQ(pointer->hovered(), play);
    MoveTo(150, 330);
    EXPECT_EQ(pointer->hovered(), quit);
    MoveTo(700, 600);
    EXPECT_EQ(pointer->hovered(), nullptr);

    MoveTo(150, 330);
    quit->interactable = false;
    // The mouse has not moved; the changed flag alone must end the hover.
    Step();
    EXPECT_EQ(pointer->hovered(), nullptr);
    quit->interactable = true;
    // Moved by one point, so this shows hover returning after a move, not from switching the
    // button back on alone.
    MoveTo(151, 330);
    EXPECT_EQ(pointer->hovered(), quit);
    quit->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(pointer->hovered(), nullptr);
    quit->gameObject()->SetActive(true);
    MoveTo(150, 330);
    engine->Destroy(quit->gameObject());
    // Two frames pass before the check, so it requires that the hover ends, not in which of the
    // two.
    Step();
    Step();
    EXPECT_EQ(pointer->hovered(), nullptr);

    // A block taken away lets the still mouse hover again; a press finds what is under it now.
    MoveTo(150, 130);
    pointer->SetBlocked(true);
    Step();
    EXPECT_EQ(pointer->hovered(), nullptr);
    pointer->SetBlocked(false);
    Step();
    EXPECT_EQ(pointer->hovered(), play);
    // A later sibling over the whole canvas, put on top of Play without moving the mouse; the
    // press must go to it and not to the Play button hovered so far.
    Button* cover = MakeButton("Cover", {0, 0, 1280, 720});
    Press(true);
    EXPECT_EQ(pointer->hovered(), cover);
    EXPECT_EQ(pointer->pressed(), cover);
    Press(false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cover"}));
}

} // namespace
} // namespace tf::ui
