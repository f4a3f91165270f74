// The interface scale: widgets grow or shrink in place (corners stay in their corners, centred panels stay
// centred, big panels still fit), and a click lands on what is drawn where it was clicked.
#include "common/EngineFixture.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputModule.h"

namespace tf::ui {
namespace {

class UiScaleTest : public test::EngineFixture {
protected:
    UiScaleTest() {
        engine->AddModule<UiInputModule>(*engine);
        canvas = engine->CreateObject("Canvas")->AddComponent<Canvas>();
    }
    Image* Panel(SceneObject* parent, const char* name, Rect r) {
        auto* image = parent->CreateChild(name)->AddComponent<Image>();
        image->SetRect(r.x, r.y, r.width, r.height);
        image->raycastTarget = true;
        return image;
    }
    Button* ButtonOn(Image* image) {
        auto* b = image->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([this, name = image->gameObject()->name] { clicks.push_back(name); });
        return b;
    }
    // A click at a canvas point (origin top-left) on the 1280 x 720 window.
    void ClickAt(float x, float y) {
        InputModule& input = *engine->GetModule<InputModule>();
        input.SetMousePosition({x, static_cast<float>(Screen::height()) - y});
        input.SetMouseButton(0, true);
        Step();
        input.SetMouseButton(0, false);
        Step();
    }
    static void ExpectRect(const Rect& r, const Rect& want) {
        EXPECT_NEAR(r.x, want.x, 0.01f);
        EXPECT_NEAR(r.y, want.y, 0.01f);
        EXPECT_NEAR(r.width, want.width, 0.01f);
        EXPECT_NEAR(r.height, want.height, 0.01f);
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiScaleTest, WidgetsKeepTheirPlaceAndTheirContentScalesWithThem) {
    SceneObject* root = canvas->gameObject();
    Image* corner = Panel(root, "Pause", {1180, 90, 80, 60}); // near the top-right corner
    Image* dialog = Panel(root, "Dialog", {340, 170, 600, 380});
    Image* yes = Panel(dialog->gameObject(), "Yes", {20, 300, 100, 60});
    Image* settings = Panel(root, "Settings", {240, 75, 800, 570});
    SceneObject* backdrop = root->CreateChild("Backdrop");
    backdrop->AddComponent<Image>()->Stretch();
    Image* hint = Panel(backdrop, "Hint", {0, 0, 200, 50});
    const Rect canvasRect = Canvas::ReferenceRect();
    for (const float s : {1.5f, 0.75f}) {
        SCOPED_TRACE(s);
        Screen::SetUiScale(s);
        // The corner widget keeps its share of the free space on each side, so it stays in its corner.
        const Rect c = corner->ScreenRect();
        EXPECT_NEAR(c.width, 80 * s, 0.01f);
        EXPECT_NEAR(c.x / (1280 - c.width), 1180.f / 1200.f, 1e-4f);
        EXPECT_NEAR(c.y / (720 - c.height), 90.f / 660.f, 1e-4f);
        // The dialog stays centred; its button moves and grows with it, its text too.
        const Rect d = dialog->ScreenRect();
        ExpectRect(d, {640 - 300 * s, 360 - 190 * s, 600 * s, 380 * s});
        ExpectRect(yes->ScreenRect(), {d.x + 20 * s, d.y + 300 * s, 100 * s, 60 * s});
        EXPECT_FLOAT_EQ(yes->uiScale(), s);
        // A widget filling the canvas stays as it is and hands the scale on to what it holds.
        ExpectRect(backdrop->GetComponent<Image>()->ScreenRect(), canvasRect);
        ExpectRect(hint->ScreenRect(), {0, 0, 200 * s, 50 * s});
    }
    // The settings panel grows only until it fills the canvas's height.
    Screen::SetUiScale(1.5f);
    const Rect p = settings->ScreenRect();
    EXPECT_NEAR(p.height, 720, 0.01f);
    EXPECT_NEAR(p.width, 800 * 720.f / 570.f, 0.01f);
    EXPECT_NEAR(p.x + p.width / 2, 640, 0.01f);
    EXPECT_FLOAT_EQ(settings->uiScale(), 720.f / 570.f);
}

TEST_F(UiScaleTest, AClickLandsOnTheScaledButtonAndNotWhereItWasBefore) {
    Screen::SetUiScale(1.5f);
    Image* dialog = Panel(canvas->gameObject(), "Dialog", {340, 170, 600, 380});
    ButtonOn(Panel(dialog->gameObject(), "Yes", {20, 300, 100, 60}));   // drawn at 220..370 x 525..615
    ButtonOn(Panel(canvas->gameObject(), "Pause", {1180, 90, 80, 60})); // drawn at 1140.7..1260.7 x 85.9..175.9
    ClickAt(365, 480);  // on the unscaled Yes only: the dialog's face, no button
    ClickAt(1150, 170); // on the scaled pause button only
    ClickAt(230, 600);  // on the scaled Yes only
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause", "Yes"}));
}

} // namespace
} // namespace tf::ui
