// The gameplay HUD's layout: no two HUD controls overlap at any interface scale in any steering scheme, the
// minimap takes no clicks, and the speedometer hides and shows with the drive controls.
#include "common/EngineFixture.h"
#include "content/HudPrefabs.h"
#include "content/LayoutChecks.h"
#include "content/RobotFlightButton.h"
#include "mission/Minimap.h"
#include "mission/Speedometer.h"
#include "mission/SteeringScheme.h"
#include "mission/UIManagerObject.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/FlyingCharacter.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <set>
#include <string>

namespace tf::test {
namespace {

class HudLayout : public EngineFixture {
protected:
    HudLayout() {
        auto batch = engine->BatchActivation();
        hud = content::MakeGameplayHud(*engine);
    }
    // Past the statement: the HUD as it is while driving.
    void Drive() {
        Step();
        hud.manager->DisableObjectivePanel();
    }
    ~HudLayout() override {
        Screen::SetUiScale(1.f);
        Screen::SetSize(1280, 720);
    }

    // Whether o is a or lies under a.
    static bool Under(const SceneObject* o, const SceneObject* a) {
        for (const Transform* t = &o->transform(); t; t = t->parent())
            if (t->gameObject() == a) return true;
        return false;
    }
    // The HUD's own elements: not the dialogs, fades and covers over the whole canvas, nor what they hold.
    std::vector<ui::Widget*> HudElements() const {
        std::vector<ui::Widget*> found;
        for (ui::Widget* w : hud.canvas->GetComponentsInChildren<ui::Widget>(true)) {
            bool inCover = false;
            for (const Transform* t = &w->transform(); t && !inCover; t = t->parent())
                if (const auto* up = t->gameObject()->GetComponent<ui::Widget>()) inCover = CoversCanvas(*up);
            if (!inCover) found.push_back(w);
        }
        return found;
    }

    content::GameplayHud hud;
};

// A control is seen while it is active; a frame only while some part of it is.
bool Seen(const ui::Widget& w) {
    if (!w.gameObject()->activeInHierarchy()) return false;
    if (!IsFrame(w)) return true;
    for (const ui::Widget* part : w.gameObject()->GetComponentsInChildren<ui::Widget>(false))
        if (part != &w && !IsFrame(*part)) return true;
    return false;
}

// Shown only while driving on some levels; the test shows them all at once.
const char* const kShownWhileDriving[] = {"TimeUpText",          "WorkBar",  "FillingBar", "WashingBar", "ObjectiveBox",
                                          "CheckpointHighlight", "FlyButton"};
// Controls that share one place and are never shown together: the two task bars, and the fly button that
// takes the hand brake's place on robot levels.
bool Alternates(const std::string& a, const std::string& b) {
    const std::set<std::string> pairs[] = {{"FillingBar", "WashingBar"},
                                           {"FlyButton", content::HudButtons::kHandBrake}};
    for (const std::set<std::string>& shared : pairs)
        if (a != b && shared.count(a) && shared.count(b)) return true;
    return false;
}

TEST_F(HudLayout, NoTwoHudControlsOverlapAtAnyInterfaceScaleInAnySteeringScheme) {
    Drive();
    auto* scheme = hud.canvas->GetComponentInChildren<SteeringScheme>(true);
    ASSERT_NE(scheme, nullptr);
    const std::vector<ui::Widget*> elements = HudElements();
    for (ui::Widget* w : elements)
        for (const char* name : kShownWhileDriving)
            if (w->gameObject()->name == name) w->gameObject()->SetActive(true);
    // The controls: frames and whatever is not part of another control (captions, fills, map markers).
    std::vector<ui::Widget*> controls;
    for (ui::Widget* w : elements) {
        const ui::Widget* up = ParentWidget(*w);
        if (!up || IsFrame(*up) || CoversCanvas(*up)) controls.push_back(w);
    }
    ASSERT_GT(controls.size(), 15u);
    for (const char* drive : {"LeftButton", "RightButton", "BrakeButton", "AccelerateButton", "NitroButton",
                              content::HudButtons::kHandBrake})
        EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                                [&](const ui::Widget* w) { return w->gameObject()->name == drive; }),
                  1)
            << drive << " is not among the drive buttons";
    for (SteerScheme steer : {SteerScheme::Arrows, SteerScheme::Tilt, SteerScheme::Wheel}) {
        scheme->Show(steer);
        for (const auto& window : kLayoutWindows)
            for (float scale : kLayoutScales) {
                SCOPED_TRACE(testing::Message() << "scheme " << static_cast<int>(steer) << ", scale " << scale << ", "
                                                << window.width << " x " << window.height);
                Screen::SetUiScale(scale);
                Screen::SetSize(window.width, window.height);
                for (size_t i = 0; i < controls.size(); ++i) {
                    const SceneObject* a = controls[i]->gameObject();
                    if (!Seen(*controls[i])) continue;
                    for (size_t j = i + 1; j < controls.size(); ++j) {
                        const SceneObject* b = controls[j]->gameObject();
                        if (!Seen(*controls[j]) || Under(a, b) || Under(b, a) || Alternates(a->name, b->name)) continue;
                        EXPECT_FALSE(Overlap(controls[i]->ScreenRect(), controls[j]->ScreenRect()))
                            << a->name << " overlaps " << b->name;
                    }
                }
            }
    }
}

TEST_F(HudLayout, TheMinimapCoversNoOtherHudElementAndTakesNoClickAtAnyInterfaceScale) {
    ASSERT_NE(hud.minimap, nullptr);
    Drive();
    SceneObject* panel = hud.minimap->panel.get();
    ASSERT_NE(panel, nullptr);
    const auto* map = panel->GetComponent<ui::Widget>();
    const std::vector<ui::Widget*> elements = HudElements();
    ASSERT_GT(elements.size(), 20u);
    for (float scale : kLayoutScales) {
        SCOPED_TRACE(scale);
        Screen::SetUiScale(scale);
        const ui::Rect mapRect = map->ScreenRect();
        for (ui::Widget* w : elements) {
            // The map itself, its markers and the frame it shares with the corner's buttons.
            if (Under(w->gameObject(), panel) || Under(panel, w->gameObject())) continue;
            EXPECT_FALSE(Overlap(w->ScreenRect(), mapRect)) << w->gameObject()->name << " lies under the minimap";
        }
        for (SceneObject* control : {hud.pauseButton, hud.resetButton}) {
            const ui::Rect r = control->GetComponent<ui::Widget>()->ScreenRect();
            const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            EXPECT_EQ(ui::Canvas::HitTestAll(*engine, centre), control->GetComponent<ui::Button>()) << control->name;
        }
        const Vector2 mapCentre{mapRect.x + mapRect.width * 0.5f, mapRect.y + mapRect.height * 0.5f};
        const ui::Widget* hit = hud.canvas->GetComponent<ui::Canvas>()->Raycast(mapCentre);
        EXPECT_EQ(hit, nullptr) << "the map blocks clicks on the driving view: "
                                << (hit ? hit->gameObject()->name : "");
    }
}

TEST_F(HudLayout, TheHandBrakeButtonHoldsTheHandBrakeAndGivesWayToTheFlyButtonForARobot) {
    auto* flight = hud.flyButton->transform().parent()->gameObject()->AddComponent<content::RobotFlightButton>();
    flight->button = hud.flyButton;
    flight->handBrake = hud.handBrakeButton;
    engine->AddModule<ui::UiInputModule>(*engine);
    Drive();
    Step();
    ASSERT_NE(hud.handBrakeButton, nullptr);
    EXPECT_TRUE(hud.handBrakeButton->activeInHierarchy());
    EXPECT_FALSE(hud.flyButton->activeSelf());
    const auto* brake = hud.handBrakeButton->GetComponent<ui::Widget>();
    const auto* drive = hud.manager->driveControlsCanvas->GetComponent<DriveControls>();
    EXPECT_EQ(
        brake->color,
        hud.handBrakeButton->transform().parent()->Find("NitroButton")->gameObject()->GetComponent<ui::Widget>()->color)
        << "drawn like the other drive buttons";

    // Held under the pointer, the hand brake is on; let go, it is off.
    const ui::Rect r = brake->ScreenRect();
    input().SetMousePosition({r.x + r.width * 0.5f, static_cast<float>(Screen::height()) - (r.y + r.height * 0.5f)});
    input().SetMouseButton(0, true);
    Step(2);
    EXPECT_TRUE(drive->button(DriveAction::HandBrake)->pressed);
    input().SetMouseButton(0, false);
    Step(2);
    EXPECT_FALSE(drive->button(DriveAction::HandBrake)->pressed);

    // A robot on the field brings the fly button into the hand brake's place, and takes it away again.
    SceneObject* robot = engine->CreateObject("Robot");
    flight->robots.push_back(robot->AddComponent<FlyingCharacter>());
    Step();
    EXPECT_TRUE(hud.flyButton->activeInHierarchy());
    EXPECT_FALSE(hud.handBrakeButton->activeSelf());
    robot->SetActive(false);
    Step();
    EXPECT_FALSE(hud.flyButton->activeSelf());
    EXPECT_TRUE(hud.handBrakeButton->activeInHierarchy());
}

TEST_F(HudLayout, TheSpeedometerAndTheCornerControlsHideAndShowWithTheDriveControls) {
    Drive();
    auto* speedometer = hud.canvas->GetComponentInChildren<Speedometer>(true);
    ASSERT_NE(speedometer, nullptr);
    SceneObject* shown[] = {speedometer->gameObject(), hud.pauseButton, hud.resetButton, hud.coinCounter,
                            hud.minimap->panel.get()};
    for (SceneObject* o : shown) EXPECT_TRUE(o->activeInHierarchy()) << o->name;
    hud.manager->HideGamePlay();
    for (SceneObject* o : shown) EXPECT_FALSE(o->activeInHierarchy()) << o->name;
    EXPECT_TRUE(hud.minimap->shown()) << "hiding the HUD is not the player's choice to hide the map";
    hud.manager->ShowGamePlay();
    for (SceneObject* o : shown) EXPECT_TRUE(o->activeInHierarchy()) << o->name;
}

TEST_F(HudLayout, TheWorkBarDrawsTheWorkDoneInGreenFromTheLeftAndTheWorkLeftDark) {
    Drive();
    ui::Image* filler = hud.manager->WorkingFiller.get();
    const auto* bar = hud.manager->WorkingFillerObject->GetComponent<ui::Image>();
    const ui::Rect whole = bar->ScreenRect();
    const auto luminance = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_GT(bar->color.g, bar->color.r);
    EXPECT_GT(bar->color.g, bar->color.b);
    EXPECT_LT(luminance(filler->color), 0.5f * luminance(bar->color));
    EXPECT_GT(filler->color.a, 0.8f) << "the green must not show through the work left";
    // The filler's value is the share of work left; the green left uncovered is the share done.
    for (const float left : {1.f, 0.25f, 1.f / 12.f, 0.f}) {
        SCOPED_TRACE(left);
        filler->SetFillAmount(left);
        const ui::Rect dark = filler->LinearFill(filler->ScreenRect()).rect;
        EXPECT_NEAR(dark.x + dark.width, whole.x + whole.width, 1e-3f);
        EXPECT_NEAR(dark.x - whole.x, (1.f - left) * whole.width, 1e-3f) << "green from the left";
    }
}

} // namespace
} // namespace tf::test
