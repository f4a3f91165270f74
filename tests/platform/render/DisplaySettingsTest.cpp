// The display choices: kept in the settings store across launches, read back safely, and turned into the
// Screen's state and the window that opens at start.
#include "platform/render/DisplaySettings.h"

#include "app/GameServices.h"
#include "common/EngineFixture.h"
#include "platform/render/Screen.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/TempDir.h"

#include <cmath>
#include <limits>

namespace tf::test {
namespace {

class DisplaySettingsTest : public EngineFixture {};

TEST_F(DisplaySettingsTest, ChoicesSurviveARelaunchAndOpenTheWindowAsChosen) {
    TempDir dir;
    // In order: full screen, vsync, render scale and interface scale. Each differs from what a
    // fresh store gives, so a value that was not saved would show.
    const DisplaySettings chosen{true, false, 0.7f, 1.25f};
    chosen.Save(*SettingsStore::OpenFile(dir.Path() / "settings.db"));

    // A new launch on the same data folder: the game's services apply what was saved.
    engine.reset();
    // Statics are reset after the old engine is gone and before the new one is made, so the Screen
    // values checked below come from the file and not from the earlier run.
    content::ResetGameStatics();
    engine = std::make_unique<Engine>(EngineConfig{dir.Path(), true});
    // The settings reach Screen in this call, so it must come before the checks.
    app::AddGameServices(*engine);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(Screen::vsync());
    EXPECT_FLOAT_EQ(Screen::renderScale(), 0.7f);
    EXPECT_FLOAT_EQ(Screen::uiScale(), 1.25f);

    const Window::Config window = DisplaySettings::Current().WindowConfig();
    EXPECT_TRUE(window.fullScreen);
    EXPECT_FALSE(window.vsync);
}

TEST_F(DisplaySettingsTest, AFreshStoreGivesAWindowWithVSyncAtFullScale) {
    // Nothing has been saved in the fixture's store, so each field falls back to its default.
    const DisplaySettings s = DisplaySettings::Load(engine->store());
    EXPECT_FALSE(s.fullScreen);
    EXPECT_TRUE(s.vsync);
    EXPECT_FLOAT_EQ(s.renderScale, 1.f);
    EXPECT_FLOAT_EQ(s.uiScale, 1.f);
}

TEST_F(DisplaySettingsTest, DamagedOrOutOfRangeValuesAreReadAsSafeOnes) {
    // Render scale is held to 0.5 to 1 and interface scale to 0.75 to 1.5, so a stored 0.1 reads
    // as 0.5 and 0.75, and 9 as 1 and 1.5. NaN compares false with both limits and has no nearest
    // one, so it reads as the default 1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float stored, renderScale, uiScale;
    } cases[] = {
        {0.1f, 0.5f, 0.75f},
        {9.f, 1.f, 1.5f},
        {-3.f, 0.5f, 0.75f},
        {nan, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The same number goes under both keys, which shows that each scale has its own range.
        engine->store().SetFloat(DisplaySettings::kRenderScaleKey, c.stored);
        engine->store().SetFloat(DisplaySettings::kUiScaleKey, c.stored);
        const DisplaySettings s = DisplaySettings::Load(engine->store());
        EXPECT_FLOAT_EQ(s.renderScale, c.renderScale);
        EXPECT_FLOAT_EQ(s.uiScale, c.uiScale);
    }
    // A value of another type is no choice at all.
    engine->store().SetString(DisplaySettings::kFullScreenKey, "yes");
    // The text is not interpreted: "half" gives the default 1, not 0.5.
    engine->store().SetString(DisplaySettings::kRenderScaleKey, "half");
    const DisplaySettings s = DisplaySettings::Load(engine->store());
    EXPECT_FALSE(s.fullScreen);
    EXPECT_FLOAT_EQ(s.renderScale, 1.f);
}

TEST_F(DisplaySettingsTest, TheScreenKeepsItsScalesInRange) {
    Screen::SetRenderScale(0.2f);
    Screen::SetUiScale(4.f);
    EXPECT_FLOAT_EQ(Screen::renderScale(), Screen::kMinRenderScale);
    EXPECT_FLOAT_EQ(Screen::uiScale(), Screen::kMaxUiScale);
    // The setter differs from Load here: Load turns NaN into 1, while the setter leaves the
    // minimum set above in place.
    Screen::SetRenderScale(std::nanf(""));
    EXPECT_FLOAT_EQ(Screen::renderScale(), Screen::kMinRenderScale) << "not a number keeps the old value";
}

TEST(DisplaySettingsFirstStart, TheInterfaceSizeFollowsTheScreensSizeAndDensity) {
    // Pixels over density give inches: the handheld is about 5.9 x 3.7 and the phone 6.0 x 2.7, so
    // nearly equal widths still get different scales. The laptop, about 13.6 x 7.7, stays at 1. A
    // density or size of zero says nothing about physical size and also gives 1.
    const struct {
        const char* screen;
        int width, height;
        float dpi, scale;
    } cases[] = {
        {"7-inch handheld, 1280 x 800", 1280, 800, 216.f, 1.25f},
        {"6-inch phone in landscape", 2400, 1080, 400.f, 1.5f},
        {"15-inch laptop", 1920, 1080, 141.f, 1.f},
        {"desk monitor", 2560, 1440, 109.f, 1.f},
        {"density unknown", 1280, 800, 0.f, 1.f},
        {"no display", 0, 0, 96.f, 1.f},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplaySettings::UiScaleFor(c.width, c.height, c.dpi), c.scale) << c.screen;
}

} // namespace
} // namespace tf::test
