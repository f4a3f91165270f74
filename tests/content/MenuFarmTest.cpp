// The farm behind the menu: the tractor parked in it is the one last chosen, the camera circles the yard
// slowly at a steady distance, and the screens over it let the farm show through.
#include "content/MenuFarm.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/art/Palette.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace tf::test {
namespace {

class MenuFarm : public MenuSceneFixture {
protected:
    void OpenHome(int selectedTractor) {
        PrefsManager::SetPrivacyPolicy(1);
        PrefsManager::SetSelectedPlayerValue(selectedTractor);
        OpenMenu();
    }
    Color ParkedPaint() const {
        SceneObject* tractor = engine->Find("ParkedTractor");
        if (!tractor) return Color::clear();
        Transform* body = tractor->transform().Find("Paint");
        return body ? body->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial()->color() : Color::clear();
    }
};

TEST_F(MenuFarm, ParksTheTractorLastChosen) {
    struct Case {
        int selected;
        Color paint;
    };
    for (const Case& c : {Case{0, MachinePalette::yellow}, Case{1, MachinePalette::red}}) {
        SCOPED_TRACE(c.selected);
        OpenHome(c.selected);
        EXPECT_EQ(ParkedPaint(), c.paint);
    }
}

TEST_F(MenuFarm, CameraCirclesTheYardSlowlyLookingAtIt) {
    OpenHome(0);
    auto* orbit = engine->FindObjectOfType<content::MenuOrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->gameObject()->tag, "MainCamera");
    const Transform& eye = orbit->transform();
    const Vector3 start = eye.position();
    StepSeconds(10.f);
    const Vector3 later = eye.position();
    for (const Vector3& at : {start, later}) {
        const Vector3 flat{at.x - orbit->focus.x, 0.f, at.z - orbit->focus.z};
        EXPECT_NEAR(flat.magnitude(), orbit->radius, 1e-3f);
        EXPECT_NEAR(at.y - orbit->focus.y, orbit->height, 1e-3f);
    }
    const Vector3 toFocus = (orbit->focus - later).normalized();
    EXPECT_GT(Vector3::Dot(eye.forward(), toFocus), 0.999f);
    // Ten seconds move it by a few tens of degrees: it moves, and slowly.
    const float chord = (later - start).magnitude();
    const float degrees = 2.f * std::asin(chord / (2.f * orbit->radius)) * 57.29578f;
    EXPECT_NEAR(degrees, 10.f * orbit->degreesPerSecond, 0.5f);
}

TEST_F(MenuFarm, MainMenuAndLevelScreensLetTheFarmShowThrough) {
    // Every shown full-screen image of the screen lets at least half of the farm through.
    auto expectSeeThrough = [this](const char* screen) {
        SCOPED_TRACE(screen);
        SceneObject* canvas = Named(screen);
        ASSERT_NE(canvas, nullptr);
        ASSERT_TRUE(canvas->activeInHierarchy());
        int backdrops = 0;
        for (auto* image : canvas->GetComponentsInChildren<ui::Image>()) {
            const ui::Rect r = image->ScreenRect();
            if (r.width < 1279.f || r.height < 719.f) continue;
            ++backdrops;
            EXPECT_LT(image->color.a, 0.5f) << image->gameObject()->name;
        }
        EXPECT_GT(backdrops, 0);
    };
    OpenHome(0);
    expectSeeThrough("MainMenuCanvas");
    ASSERT_TRUE(Press("PlayButton"));
    expectSeeThrough("LevelSelectionCanvas");
    ASSERT_TRUE(Press("WheatButton"));
    expectSeeThrough("LevelSelectionCanvas");
}

TEST_F(MenuFarm, RevealShowsTheFarmFromTheSecondFrameOn) {
    SceneObject* farm = engine->CreateObject("Farm");
    farm->SetActive(false);
    auto* reveal = engine->CreateObject("Reveal")->AddComponent<content::MenuFarmReveal>();
    reveal->farm = farm;
    Step();
    EXPECT_FALSE(farm->activeSelf()) << "the first frame is shown without the farm";
    Step();
    EXPECT_TRUE(farm->activeSelf());
    EXPECT_FALSE(reveal->enabled());
    // A farm gone with its scene leaves nothing to show.
    auto* orphan = engine->CreateObject("Reveal2")->AddComponent<content::MenuFarmReveal>();
    Step(3);
    EXPECT_FALSE(orphan->enabled());
}

} // namespace
} // namespace tf::test
