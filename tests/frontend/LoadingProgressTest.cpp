#include "frontend/LoadingProgress.h"
#include "common/EngineFixture.h"
#include "frontend/FarmingTips.h"
#include "platform/math/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <set>
#include <string>

namespace tf {
namespace {

class LoadingProgressTest : public test::EngineFixture {
protected:
    void SetUp() override {
        panel = engine->CreateObject("LoadingPanel");
        panel->SetActive(false);
        progress = panel->AddComponent<LoadingProgress>();
        progress->seconds = 10.f;
        bar = engine->CreateObject("Bar", panel)->AddComponent<ui::Image>();
        bar->type = ui::Image::Type::Filled;
        tip = engine->CreateObject("Tip", panel)->AddComponent<ui::Text>();
        progress->bar = bar;
        progress->tip = tip;
    }
    std::string Show(std::uint32_t seed) {
        Random::InitState(seed);
        panel->SetActive(true);
        Step();
        return tip->text;
    }

    SceneObject* panel = nullptr;
    LoadingProgress* progress = nullptr;
    ui::Image* bar = nullptr;
    ui::Text* tip = nullptr;
};

// The bar fills evenly over the load's time, stops full, and starts empty again on the next load.
TEST_F(LoadingProgressTest, BarFillsOverTheLoadTimeAndRestartsEachShow) {
    Show(1);
    EXPECT_NEAR(bar->fillAmount(), 0.002f, 0.002f);
    Step(249);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(progress->fraction(), bar->fillAmount(), 1e-6f);
    Step(250);
    EXPECT_NEAR(bar->fillAmount(), 1.f, 0.01f);
    Step(100);
    EXPECT_EQ(bar->fillAmount(), 1.f);
    panel->SetActive(false);
    Step();
    Show(1);
    EXPECT_LT(bar->fillAmount(), 0.01f);
}

// Each load shows one tip of the table, the same one for the same dice; over many loads several come up.
TEST_F(LoadingProgressTest, EachLoadPicksATipFromTheTable) {
    const auto tips = FarmingTips();
    std::set<std::string> seen;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const std::string shown = Show(seed);
        EXPECT_NE(std::find(tips.begin(), tips.end(), shown), tips.end()) << shown;
        seen.insert(shown);
        panel->SetActive(false);
        Step();
        EXPECT_EQ(Show(seed), shown) << "same dice, same tip";
        panel->SetActive(false);
        Step();
    }
    EXPECT_GE(seen.size(), 4u);
}

// Tips are short enough for one line of the tip box, and any roll picks one.
TEST(FarmingTips, ShortTipsAndEveryRollPicksOne) {
    ASSERT_GE(FarmingTips().size(), 6u);
    for (std::string_view tip : FarmingTips()) {
        EXPECT_FALSE(tip.empty());
        EXPECT_LE(tip.size(), 70u) << tip;
    }
    for (int roll : {-11, -1, 0, 3, 1000}) EXPECT_FALSE(FarmingTip(roll).empty()) << roll;
    EXPECT_EQ(FarmingTip(-1), FarmingTips().back());
    EXPECT_EQ(FarmingTip(static_cast<int>(FarmingTips().size())), FarmingTips().front());
}

} // namespace
} // namespace tf
