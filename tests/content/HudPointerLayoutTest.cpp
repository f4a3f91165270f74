// The edge arrow to the guide's target moves in the band the gameplay HUD leaves free: wherever the target
// lies, neither the arrow nor its distance tag covers another part of the HUD.
#include "common/EngineFixture.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "mission/LevelWiseTractors.h"
#include "mission/TargetPointer.h"
#include "mission/UIManagerObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace tf::test {
namespace {

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudPointerLayout : public EngineFixture {
protected:
    HudPointerLayout() {
        PrefsManager::SetGameMode("challange"); // free drive shows no guide path to point at
        hud = content::MakeGameplayHud(*engine);
        SceneObject* eye = engine->CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0.f, 3.f, 0.f});
        eye->AddComponent<Camera>()->SetAspect(ui::Canvas::kReferenceWidth / ui::Canvas::kReferenceHeight);
        auto* guide = engine->CreateObject("Guide")->AddComponent<LevelWiseTractors>();
        guide->pathsOfLevels.resize(1);
        SceneObject* path = engine->CreateObject("Path");
        path->CreateChild("Arrow0");
        target = path->CreateChild("Arrow1");
        guide->pathsOfLevels[0].Paths = {Ref<SceneObject>(path)};
        LevelWiseTractors::instance = guide;
        Step();
        // Driving: the statement is gone, the controls are up and the work bar is shown.
        hud.manager->ObjectivePanel->SetActive(false);
        hud.manager->driveControlsCanvas->SetActive(true);
        hud.manager->WorkingFillerObject->SetActive(true);
        Step();
    }
    ui::Rect RectOf(const char* name) const {
        const SceneObject* o = engine->Find(name);
        return o ? o->GetComponent<ui::Widget>()->ScreenRect() : ui::Rect{};
    }

    content::GameplayHud hud;
    SceneObject* target = nullptr;
};

TEST_F(HudPointerLayout, TheEdgeArrowAndItsDistanceNeverCoverAnotherPartOfTheHud) {
    const char* parts[] = {"GuideBox",    "TimerText",   "WorkBar",          "PauseButton", "ResetButton",
                           "CoinCounter", "BrakeButton", "AccelerateButton", "NitroButton", "HandBrakeButton",
                           "LeftButton",  "RightButton", "Speedometer"};
    const char* map = "MinimapPanel";
    ASSERT_NE(engine->Find(map), nullptr);
    int arrows = 0;
    // Targets all round the camera, below, level with and above it, near and far.
    for (float height : {-20.f, 0.f, 3.f, 30.f, 120.f}) {
        for (float radius : {12.f, 60.f}) {
            for (int step = 0; step < 72; ++step) {
                const float a = static_cast<float>(step) * 5.f * Mathf::Deg2Rad;
                target->transform().SetPosition({radius * std::sin(a), height, radius * std::cos(a)});
                Step();
                const ui::Image* arrow = hud.pointer->arrow.get();
                if (!arrow->gameObject()->activeSelf()) continue;
                ++arrows;
                const ui::Rect drawn[] = {arrow->ScreenRect(), hud.pointer->distanceBack->ScreenRect()};
                for (const ui::Rect& r : drawn) {
                    for (const char* part : parts)
                        EXPECT_FALSE(Overlap(r, RectOf(part)))
                            << part << " under the arrow for a target at " << step * 5 << " degrees, " << height
                            << " m up, " << radius << " m out";
                    EXPECT_FALSE(Overlap(r, RectOf(map))) << "the map";
                }
            }
        }
    }
    EXPECT_GT(arrows, 300) << "most of these targets are off screen";
}

} // namespace
} // namespace tf::test
