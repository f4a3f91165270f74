// The gameplay HUD's layout: the minimap lies clear of every other HUD element at each interface scale and
// takes no clicks, and the speedometer hides and shows with the drive controls.
#include "common/EngineFixture.h"
#include "content/HudPrefabs.h"
#include "mission/Minimap.h"
#include "mission/Speedometer.h"
#include "mission/UIManagerObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace tf::test {
namespace {

constexpr float kScales[] = {0.75f, 1.f, 1.25f, 1.5f};

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

bool CoversCanvas(const ui::Widget& w) {
    const ui::Rect r = w.LayoutRect();
    return r.width >= ui::Canvas::kReferenceWidth - 1.f && r.height >= ui::Canvas::kReferenceHeight - 1.f;
}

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
    ~HudLayout() override { Screen::SetUiScale(1.f); }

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

TEST_F(HudLayout, TheMinimapCoversNoOtherHudElementAndTakesNoClickAtAnyInterfaceScale) {
    ASSERT_NE(hud.minimap, nullptr);
    Drive();
    SceneObject* panel = hud.minimap->panel.get();
    ASSERT_NE(panel, nullptr);
    const auto* map = panel->GetComponent<ui::Widget>();
    const std::vector<ui::Widget*> elements = HudElements();
    ASSERT_GT(elements.size(), 20u);
    for (float scale : kScales) {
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
        EXPECT_EQ(hit, nullptr) << "the map blocks clicks on the driving view: " << (hit ? hit->gameObject()->name : "");
    }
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

} // namespace
} // namespace tf::test
