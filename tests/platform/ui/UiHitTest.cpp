/*
 * Checks which button a canvas point reaches, first within one canvas and then across the canvases
 * of an engine. The fixture builds canvases and image-backed buttons; the tests then ask HitTest
 * for a button, Raycast for the widget that was struck, or HitTestAll for the answer over the
 * whole stack. The last test covers ActiveCanvases, which lists canvases from the lowest sortOrder
 * to the highest and has to follow switching, reordering and destruction.
 */
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include "common/EngineFixture.h"

namespace tf::ui {
namespace {

class UiHitTest : public test::EngineFixture {
protected:
    Canvas* MakeCanvas(const char* name, int order) {
        auto* c = engine->CreateObject(name)->AddComponent<Canvas>();
        c->sortOrder = order;
        return c;
    }
    // The Image gets the rectangle, relative to the parent; the Button on the same object is what
    // a hit on that area resolves to.
    Button* MakeButton(SceneObject* parent, const char* name, Rect r) {
        SceneObject* o = parent->CreateChild(name);
        o->AddComponent<Image>()->SetRect(r.x, r.y, r.width, r.height);
        return o->AddComponent<Button>();
    }
};

TEST_F(UiHitTest, LaterSiblingIsOnTopAndTextBubblesUpToItsButton) {
    Canvas* c = MakeCanvas("Hud", 0);
    Button* below = MakeButton(c->gameObject(), "Below", {0, 0, 200, 200});
    Button* above = MakeButton(c->gameObject(), "Above", {100, 100, 200, 200});
    auto* label = above->gameObject()->CreateChild("Label")->AddComponent<Text>();
    label->Stretch();

    EXPECT_EQ(c->HitTest({50, 50}), below);
    EXPECT_EQ(c->HitTest({150, 150}), above); // overlap: the later one, through its label
    // Raycast names the widget struck, here the stretched Text, while HitTest at the same point
    // goes up from it to the Button on its parent object.
    EXPECT_EQ(c->Raycast({150, 150}), label);
    // (250, 50) is right of Below, which ends at x = 200, and higher than Above, which starts at y
    // = 100.
    EXPECT_EQ(c->HitTest({250, 50}), nullptr);

    above->gameObject()->SetActive(false);
    EXPECT_EQ(c->HitTest({150, 150}), below);
}

TEST_F(UiHitTest, BlockersAndDisabledButtons) {
    Canvas* c = MakeCanvas("Hud", 0);
    Button* b = MakeButton(c->gameObject(), "Pause", {0, 0, 100, 100});

    b->interactable = false;
    EXPECT_EQ(c->HitTest({50, 50}), nullptr);
    b->interactable = true;

    // A panel image over the button swallows the click; one that is not a raycast target lets it through.
    auto* cover = c->gameObject()->CreateChild("Cover")->AddComponent<Image>();
    cover->Stretch();
    EXPECT_EQ(c->HitTest({50, 50}), nullptr);
    cover->raycastTarget = false;
    EXPECT_EQ(c->HitTest({50, 50}), b);
    // Made a raycast target again first, so that only the disabled component can explain the click
    // reaching the button below.
    cover->raycastTarget = true;
    cover->SetEnabled(false);
    EXPECT_EQ(c->HitTest({50, 50}), b);
}

TEST_F(UiHitTest, TopmostCanvasWithAHitDecides) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Button* lowBtn = MakeButton(low->gameObject(), "LowBtn", {0, 0, 300, 300});
    Button* highBtn = MakeButton(high->gameObject(), "HighBtn", {0, 0, 100, 100});

    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (std::vector<Canvas*>{low, high}));
    EXPECT_EQ(Canvas::HitTestAll(*engine, {50, 50}), highBtn);
    EXPECT_EQ(Canvas::HitTestAll(*engine, {200, 200}), lowBtn); // nothing of the high canvas there
    high->gameObject()->SetActive(false);
    EXPECT_EQ(Canvas::HitTestAll(*engine, {50, 50}), lowBtn);
}

TEST_F(UiHitTest, ActiveCanvasesFollowSwitchingOnAndOffAndDestruction) {
    Canvas* a = MakeCanvas("A", 0);
    Canvas* b = MakeCanvas("B", 0);
    Canvas* top = MakeCanvas("Top", 3);
    SceneObject* holder = engine->CreateObject("Holder");
    Canvas* nested = holder->CreateChild("Nested")->AddComponent<Canvas>();
    using List = std::vector<Canvas*>;
    // nested was created last yet comes before top: sortOrder decides first (0 against 3), and
    // creation order only breaks ties.
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{a, b, nested, top}));

    // Switched off and on again, a canvas keeps its place among those of its order (order of creation).
    a->SetEnabled(false);
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{b, nested, top}));
    a->SetEnabled(true);
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{a, b, nested, top}));
    holder->SetActive(false);
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{a, b, top}));
    holder->SetActive(true);
    // A plain field write with no call to announce it; the next read of the list must still be in
    // the new order.
    top->sortOrder = -1;
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a, b, nested}));

    engine->Destroy(b);
    // Destroying the holder has to take the canvas on its child object off the list too.
    engine->Destroy(holder);
    Step();
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a}));
    // A canvas made while switched off is not listed until it is switched on.
    SceneObject* late = engine->CreateObject("Late");
    late->SetActive(false);
    Canvas* lateCanvas = late->AddComponent<Canvas>();
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a}));
    late->SetActive(true);
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a, lateCanvas}));

    // Another engine's canvases are its own; when it goes, none of them is left listed.
    {
        Engine other;
        Canvas* foreign = other.CreateObject("Foreign")->AddComponent<Canvas>();
        EXPECT_EQ(Canvas::ActiveCanvases(other), (List{foreign}));
        EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a, lateCanvas}));
    }
    // Another engine has been built and destroyed in between, so the fixture's own is made current
    // again before it is used further.
    engine->MakeCurrent();
    EXPECT_EQ(Canvas::ActiveCanvases(*engine), (List{top, a, lateCanvas}));
}

} // namespace
} // namespace tf::ui
