/*
 * Sends pointer events through ApplyPointerEvent into a scene with one button and counts its
 * clicks. Events marked as coming from a touch must be dropped, since the finger events already
 * carry the press; unmarked mouse events must still work.
 */
#include "platform/input/PointerEvent.h"
#include "common/EngineFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"

namespace tf {
namespace {

using K = PointerEvent::Kind;

// A touch screen reports each touch twice: as a finger and as a mouse copy the window system makes of it.
class PointerEventTest : public test::EngineFixture {
protected:
    // The button covers x 100 to 300 and y 100 to 180, measured from the top.
    PointerEventTest() {
        engine->AddModule<ui::UiInputModule>(*engine);
        SceneObject* canvas = engine->CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        SceneObject* o = canvas->CreateChild("Play");
        o->AddComponent<ui::Image>()->SetRect(100, 100, 200, 80);
        o->AddComponent<ui::Button>()->onClick.AddListener([this] { ++clicks; });
    }
    void Feed(K kind, bool fromTouch) {
        PointerEvent e;
        e.kind = kind;
        e.fromTouch = fromTouch;
        // Pointer positions count up from the bottom, so 130 below the top edge is height - 130,
        // inside the button.
        e.position = {150.f, static_cast<float>(Screen::height()) - 130.f};
        ApplyPointerEvent(input(), e);
    }
    int clicks = 0;
};

TEST_F(PointerEventTest, ATouchAndItsMouseCopyPressTheButtonOnce) {
    Feed(K::FingerDown, false);
    Feed(K::MouseMove, true);
    Feed(K::MouseDown, true);
    Step();
    Feed(K::FingerUp, false);
    Feed(K::MouseUp, true);
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().GetKey(KeyCode::Mouse0));
    // The copies were fed x = 150, so a 0 shows they were dropped entirely.
    EXPECT_EQ(input().mousePosition().x, 0.f) << "the copies do not move the mouse either";
}

TEST_F(PointerEventTest, ARealMouseStillClicks) {
    Feed(K::MouseMove, false);
    Feed(K::MouseDown, false);
    Step();
    Feed(K::MouseUp, false);
    Step();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace tf
