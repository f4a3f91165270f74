#include "content/HudFade.h"

#include "common/EngineFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace tf::content {
namespace {

class HudFadeTest : public test::EngineFixture {};

// The fade eases in to its peak halfway and back out by its end, each time it is shown again.
TEST_F(HudFadeTest, EasesInAndOutEachTimeItIsShown) {
    SceneObject* sheet = engine->CreateObject("Fade");
    auto* image = sheet->AddComponent<ui::Image>();
    sheet->SetActive(false);
    auto* fade = sheet->AddComponent<HudFade>();
    fade->seconds = 2.f;
    fade->peakAlpha = 0.5f;
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        sheet->SetActive(true);
        Step();
        EXPECT_LT(image->color.a, 0.05f) << "no flat sheet at once";
        StepSeconds(0.98f);
        EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
        StepSeconds(0.98f);
        EXPECT_LT(image->color.a, 0.05f);
        sheet->SetActive(false);
        Step();
    }
}

} // namespace
} // namespace tf::content
