#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

#include "common/EngineFixture.h"

namespace tf::ui {
namespace {

class UiLayoutTest : public test::EngineFixture {
protected:
    SceneObject* canvas = engine->CreateObject("Canvas");
    void SetUp() override { canvas->AddComponent<Canvas>(); }
};

TEST_F(UiLayoutTest, DefaultWidgetIsCentredOnTheCanvas) {
    auto* w = canvas->CreateChild("W")->AddComponent<Widget>();
    EXPECT_EQ(w->ScreenRect(), (Rect{590.f, 310.f, 100.f, 100.f}));
}

TEST_F(UiLayoutTest, ChildrenAreLaidOutInTheNearestAncestorWidget) {
    auto* panel = canvas->CreateChild("Panel")->AddComponent<Image>();
    panel->SetRect(100.f, 50.f, 400.f, 300.f);
    // A plain holder without a widget passes its parent's rectangle through.
    SceneObject* holder = panel->gameObject()->CreateChild("Holder");

    auto* fill = holder->CreateChild("Fill")->AddComponent<Image>();
    fill->Stretch();
    EXPECT_EQ(fill->ScreenRect(), (Rect{100.f, 50.f, 400.f, 300.f}));

    // Anchored to the bottom-right corner, pivot at its own bottom-right, pulled 10 px in.
    auto* corner = holder->CreateChild("Corner")->AddComponent<Image>();
    corner->anchorMin = corner->anchorMax = corner->pivot = {1.f, 1.f};
    corner->anchoredPosition = {-10.f, -10.f};
    corner->sizeDelta = {40.f, 20.f};
    EXPECT_EQ(corner->ScreenRect(), (Rect{450.f, 320.f, 40.f, 20.f}));

    // A horizontal band across the panel's top quarter, 8 px margins left and right.
    auto* band = holder->CreateChild("Band")->AddComponent<Image>();
    band->anchorMin = {0.f, 0.f};
    band->anchorMax = {1.f, 0.25f};
    band->pivot = {0.f, 0.f};
    band->anchoredPosition = {8.f, 0.f};
    band->sizeDelta = {-16.f, 0.f};
    EXPECT_EQ(band->ScreenRect(), (Rect{108.f, 50.f, 384.f, 75.f}));
}

TEST_F(UiLayoutTest, FillAmountIsClampedToZeroToOne) {
    auto* img = canvas->CreateChild("Bar")->AddComponent<Image>();
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.f);
    const struct { float in, out; } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.f}, {1.5f, 1.f}, {std::nanf(""), 0.f}};
    for (const auto& c : cases) {
        img->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
    }
}

TEST_F(UiLayoutTest, ALinearFillDrawsItsShareFromTheChosenEdgeWithTheMatchingPartOfItsTexture) {
    auto* img = canvas->CreateChild("Bar")->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->SetFillAmount(0.25f);
    const Rect r{100.f, 50.f, 400.f, 20.f};
    using M = Image::FillMethod;
    const struct {
        M method;
        bool fromEnd;
        Rect rect;
        float u0, v0, u1, v1;
    } cases[] = {
        {M::Horizontal, false, {100.f, 50.f, 100.f, 20.f}, 0.f, 0.f, 0.25f, 1.f},
        {M::Horizontal, true, {400.f, 50.f, 100.f, 20.f}, 0.75f, 0.f, 1.f, 1.f},
        {M::Vertical, false, {100.f, 65.f, 400.f, 5.f}, 0.f, 0.f, 1.f, 0.25f},
        {M::Vertical, true, {100.f, 50.f, 400.f, 5.f}, 0.f, 0.75f, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " from end " << c.fromEnd);
        img->fillMethod = c.method;
        img->fillFromEnd = c.fromEnd;
        const Image::LinearPart part = img->LinearFill(r);
        EXPECT_EQ(part.rect, c.rect);
        EXPECT_FLOAT_EQ(part.u0, c.u0);
        EXPECT_FLOAT_EQ(part.v0, c.v0);
        EXPECT_FLOAT_EQ(part.u1, c.u1);
        EXPECT_FLOAT_EQ(part.v1, c.v1);
    }
    img->fillMethod = M::Horizontal;
    img->SetFillAmount(0.f);
    EXPECT_EQ(img->LinearFill(r).rect.width, 0.f);
}

// A widget's rectangle is kept between reads: every change to it or to anything above it must still show.
TEST_F(UiLayoutTest, KeptRectanglesFollowChangesAboveThem) {
    auto* panel = canvas->CreateChild("Panel")->AddComponent<Image>();
    panel->SetRect(100.f, 50.f, 400.f, 300.f);
    SceneObject* holder = panel->gameObject()->CreateChild("Holder");
    auto* fill = holder->CreateChild("Fill")->AddComponent<Image>();
    fill->Stretch();
    EXPECT_EQ(fill->ScreenRect(), (Rect{100.f, 50.f, 400.f, 300.f}));

    panel->anchoredPosition = {200.f, 60.f}; // the parent's own field, no scene change
    EXPECT_EQ(fill->ScreenRect(), (Rect{200.f, 60.f, 400.f, 300.f}));
    panel->sizeDelta = {50.f, 40.f};
    EXPECT_EQ(fill->ScreenRect(), (Rect{200.f, 60.f, 50.f, 40.f}));
    fill->sizeDelta = {-10.f, 0.f};
    EXPECT_EQ(fill->ScreenRect(), (Rect{205.f, 60.f, 40.f, 40.f}));

    // A widget added between the two becomes the parent the fill is laid out in.
    auto* inner = holder->AddComponent<Image>();
    inner->SetRect(10.f, 10.f, 20.f, 20.f);
    EXPECT_EQ(fill->ScreenRect(), (Rect{215.f, 70.f, 10.f, 20.f}));
    // Taken away again: the panel is the parent once more.
    engine->Destroy(inner);
    Step();
    EXPECT_EQ(fill->ScreenRect(), (Rect{205.f, 60.f, 40.f, 40.f}));
    // Moved out from under the panel, straight onto the canvas.
    fill->transform().SetParent(&canvas->transform());
    EXPECT_EQ(fill->ScreenRect(), (Rect{5.f, 0.f, 1270.f, 720.f}));
    // Under a second canvas's widget that moves.
    SceneObject* other = engine->CreateObject("Other");
    other->AddComponent<Canvas>();
    auto* box = other->CreateChild("Box")->AddComponent<Image>();
    box->SetRect(0.f, 0.f, 100.f, 100.f);
    fill->transform().SetParent(&box->transform());
    EXPECT_EQ(fill->ScreenRect(), (Rect{5.f, 0.f, 90.f, 100.f}));
    box->anchoredPosition = {30.f, 40.f};
    EXPECT_EQ(fill->ScreenRect(), (Rect{35.f, 40.f, 90.f, 100.f}));
}

} // namespace
} // namespace tf::ui
