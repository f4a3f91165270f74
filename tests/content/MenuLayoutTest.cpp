// Every menu screen, panel and dialog at every interface size: no two controls laid out side by side overlap,
// what a box holds stays inside it, and every label's text fits its rectangle.
#include "content/HudPrefabs.h"
#include "content/LayoutChecks.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"

#include <algorithm>
#include <functional>
#include <string>

namespace tf::test {
namespace {

// Text width per character and line height, in font sizes: generous for the interface face.
constexpr float kCharWidth = 0.6f;
constexpr float kLineHeight = 1.15f;

// Each edge may pass the outer one by half a unit, so rounding in a scaled layout does not count
// as sticking out: in a box that ends at 100, a right edge at 100.4 passes and one at 100.6 fails.
bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}
// Only an image with the panel frame is a box; buttons and rounded images have other frames and
// are treated as controls.
bool IsBox(const ui::Widget& w) {
    const auto* image = dynamic_cast<const ui::Image*>(&w);
    return image && image->frame == ui::Frame::Panel;
}
// What lays a widget out among its neighbours: the nearest box, grouping frame or screen-covering panel.
const ui::Widget* Container(const ui::Widget& w) {
    // The walk starts at the parent, so a widget is never its own container. Null means nothing
    // above it qualifies, and CheckScreen then compares all such widgets with each other as
    // neighbours.
    for (const ui::Widget* up = ParentWidget(w); up; up = ParentWidget(*up))
        if (IsBox(*up) || IsFrame(*up) || CoversCanvas(*up)) return up;
    return nullptr;
}
// Picks the widgets that are laid out directly in a container. A caption inside a button is left
// out, because its parent is the button while its container lies further up; counted as a control,
// it would be reported as overlapping its own button.
bool IsControl(const ui::Widget& w) {
    if (IsFrame(w) || CoversCanvas(w)) return false;
    const ui::Widget* up = ParentWidget(w);
    return !up || up == Container(w);
}

// Lines the text needs in width (greedy word wrap, as the renderer does it).
int LinesNeeded(const std::string& text, float size, float width) {
    // At size 10 a character takes 6 units, so "Finish level 10" grows as 36, 72, 90. In a width
    // of 100 it stays on one line; in a width of 80 the last word would pass the edge, so the
    // result is 2.
    int lines = 1;
    float line = 0.f;
    size_t start = 0;
    // The bound includes the text's length, so an empty text and one that ends in a separator
    // still get a last pass with an empty word. After the last word start becomes length + 1,
    // which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const float word = static_cast<float>(end - start) * kCharWidth * size;
        // A width of zero means nothing stands on the line yet, so its first word takes no space
        // in front.
        const float space = line > 0.f ? kCharWidth * size : 0.f;
        // The wrap needs something already on the line. A word wider than the whole width
        // therefore stays on the line it starts and is not split.
        if (line > 0.f && line + space + word > width) {
            ++lines;
            line = word;
        } else {
            line += space + word;
        }
        // A newline opens a new line whatever width is left, even at the very end of the text:
        // "ab" and a newline count as two lines.
        if (end < text.size() && text[end] == '\n') {
            ++lines;
            line = 0.f;
        }
        start = end + 1;
    }
    return lines;
}

// A box drawn behind its siblings as their frame: they lie inside it.
bool Backdrop(const ui::Widget& box, const ui::Widget& on) {
    // The half unit of slack in Inside applies here too. Buttons never count as backdrops, so a
    // control lying wholly on a button is still reported.
    return IsBox(box) && Inside(on.ScreenRect(), box.ScreenRect());
}

class MenuLayout : public MenuSceneFixture {
protected:
    MenuLayout() {
        OpenMenu();
        StepSeconds(1.f);
    }
    // The scale is set through a static call and is not tied to this fixture's lifetime, so it is
    // put back even when a test stops early.
    ~MenuLayout() override { Screen::SetUiScale(1.f); }

    // Checks the shown part of root at every interface size.
    void CheckScreen(const std::string& screen, SceneObject* root) {
        // A failed assertion here leaves only this function, so the calling test goes on with its
        // next screen. Show hands over null for a name it can't find, and that is reported here.
        ASSERT_NE(root, nullptr) << screen;
        ASSERT_TRUE(root->activeInHierarchy()) << screen;
        std::vector<ui::Widget*> controls;
        // The list is gathered once, before the sizes are tried: a new size changes the rectangles
        // and not which controls are compared.
        for (ui::Widget* w : root->GetComponentsInChildren<ui::Widget>(false))
            if (IsControl(*w)) controls.push_back(w);
        for (const auto& window : kLayoutWindows)
            for (float scale : kLayoutScales) {
                SCOPED_TRACE(testing::Message() << screen << " at " << scale * 100.f << " % in " << window.width
                                                << " x " << window.height);
                // Scale and window size both have to be set before any rectangle is read, as each
                // check below measures the layout for this pair.
                Screen::SetUiScale(scale);
                Screen::SetSize(window.width, window.height);
                for (size_t i = 0; i < controls.size(); ++i) {
                    const ui::Widget& a = *controls[i];
                    const ui::Widget* box = Container(a);
                    // Only a box must hold its contents. Frames and screen-covering panels serve
                    // as containers for the neighbour check alone.
                    if (box && IsBox(*box)) {
                        EXPECT_TRUE(Inside(a.ScreenRect(), box->ScreenRect()))
                            << a.gameObject()->name << " sticks out of " << box->gameObject()->name;
                    }
                    // Starting at i + 1 compares each pair once and never a control with itself.
                    for (size_t j = i + 1; j < controls.size(); ++j) {
                        const ui::Widget& b = *controls[j];
                        // Controls in different containers are not neighbours; each container is
                        // held against its own neighbours instead.
                        if (Container(b) != box) continue;
                        if (a.modal || b.modal) continue; // a dialog is shown over what it dims
                        // Tried both ways round, since the order in the list does not tell which
                        // of the two is the box behind.
                        if (Backdrop(a, b) || Backdrop(b, a)) continue;
                        EXPECT_FALSE(Overlap(a.ScreenRect(), b.ScreenRect(), 0.5f))
                            << a.gameObject()->name << " and " << b.gameObject()->name;
                    }
                }
                for (ui::Text* t : root->GetComponentsInChildren<ui::Text>(false)) {
                    if (t->text.empty()) continue;
                    const ui::Rect r = t->LayoutRect();
                    std::string text = t->text;
                    // Three extra characters stand in for the icon's room in front of the text,
                    // 1.8 font sizes at 0.6 each.
                    if (t->icon != ui::Icon::None) text = "W  " + text;
                    const auto size = static_cast<float>(t->fontSize);
                    // Two lines at size 20 need 2 * 1.15 * 20 = 46 units, so with one unit of
                    // slack a rectangle 45 high is just enough.
                    EXPECT_LE(static_cast<float>(LinesNeeded(text, size, r.width)) * kLineHeight * size, r.height + 1.f)
                        << "\"" << t->text << "\" is cut in " << t->gameObject()->name;
                }
            }
        Screen::SetUiScale(1.f);
        Screen::SetSize(1280, 720);
    }
    SceneObject* Show(std::string_view name) {
        SceneObject* o = Named(name);
        if (!o) return nullptr;
        // CheckScreen asks for an object that is active in the hierarchy, so every ancestor has to
        // be switched on as well. Nothing is switched off again, and callers that need a screen
        // hidden do it themselves.
        for (Transform* t = &o->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
        return o;
    }
};

TEST_F(MenuLayout, TheMainMenuItsPanelsAndDialogsKeepClearOfEachOther) {
    // The first-run dialog is measured before the policy is accepted, while it is still up.
    CheckScreen("privacy", Named("PrivacyDialog"));
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    CheckScreen("main menu", Named("MainMenuCanvas"));
    for (const char* dialog : {"ExitDialog", "NotCashPanel", "SuccessPanel", "RewardedMessage", "SettingsPanel",
                               "StorePanel", "ControlsScreen"})
        CheckScreen(dialog, Show(dialog));
}

TEST_F(MenuLayout, TheModeLevelVehicleAndGarageScreensKeepClearOfEachOther) {
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    ASSERT_TRUE(Press("PlayButton"));
    CheckScreen("modes", Named("ModesPanel"));
    CheckScreen("coin mode locked", Show("CoinModeLocked"));
    for (const char* list : {"WheatLevels", "CornLevels", "CottonLevels"}) CheckScreen(list, Show(list));
    CheckScreen("tractor choice", Show("TractorChoicePanel"));
    // The panel is kept by pointer because it is measured again with each of the three offers in
    // turn.
    SceneObject* machines = Show("MachineChoicePanel");
    for (const char* offer : {"ProPlannerOffer", "ProPlowOffer", "ProHarvesterOffer"}) {
        CheckScreen(offer, Show(offer));
        CheckScreen("machine choice", machines);
        // Hidden before the next offer is shown, so the panel is measured with one offer at a
        // time.
        Named(offer)->SetActive(false);
    }
    CheckScreen("garage", Show("GarageCanvas"));
}

class HudDialogLayout : public EngineFixture {};

TEST_F(HudDialogLayout, TheGameplayDialogsKeepClearOfEachOther) {
    content::GameplayHud hud;
    {
        // The batch lives only in this block, so it has ended before the first Step and before
        // anything is measured.
        auto batch = engine->BatchActivation();
        hud = content::MakeGameplayHud(*engine);
    }
    Step();
    // Hidden widgets are included, because the dialogs are switched on one by one further down.
    for (ui::Widget* cover : hud.canvas->GetComponentsInChildren<ui::Widget>(true)) {
        // A dialog here is a cover with no widget above it that scales as one; other widgets on
        // the canvas are passed over.
        if (!CoversCanvas(*cover) || ParentWidget(*cover) || !cover->scalesAsOne) continue;
        SceneObject* o = cover->gameObject();
        o->SetActive(true);
        for (const auto& window : kLayoutWindows)
            for (float scale : kLayoutScales) {
                SCOPED_TRACE(testing::Message() << o->name << " at " << scale * 100.f << " % in " << window.width
                                                << " x " << window.height);
                Screen::SetUiScale(scale);
                Screen::SetSize(window.width, window.height);
                std::vector<ui::Widget*> controls;
                // Only the cover's direct children are compared. Boxes and frames are left out, as
                // they lie behind or around the other controls and would overlap them by design.
                for (ui::Widget* w : o->GetComponentsInChildren<ui::Widget>(false))
                    if (ParentWidget(*w) == cover && !IsBox(*w) && !IsFrame(*w)) controls.push_back(w);
                for (size_t i = 0; i < controls.size(); ++i)
                    for (size_t j = i + 1; j < controls.size(); ++j)
                        EXPECT_FALSE(Overlap(controls[i]->ScreenRect(), controls[j]->ScreenRect(), 0.5f))
                            << controls[i]->gameObject()->name << " and " << controls[j]->gameObject()->name;
            }
        Screen::SetUiScale(1.f);
        Screen::SetSize(1280, 720);
        // Hidden again so that the next dialog is measured without this one on screen.
        o->SetActive(false);
    }
}

} // namespace
} // namespace tf::test
