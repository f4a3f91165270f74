/*
 * Checks the table of quality levels, from 0 to 6, and the way a level is adapted to the renderer
 * in use. Picture turns a level into an offscreen scale and a smoothing flag, and ForRenderer
 * turns it into a level with its own shadow and mirror sizes; both are compared with the renderer
 * flag off and on. The current level and the software flag are shared static state, which active()
 * combines. The level tests lean on the fixture starting at level 6.
 */
#include "platform/render/QualitySettings.h"
#include "common/EngineFixture.h"
#include "platform/render/Screen.h"

namespace tf {
namespace {

class QualitySettingsTest : public test::EngineFixture {};

TEST_F(QualitySettingsTest, MenuLevelsTurnOnMoreAsTheyRise) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    const QualityLevel& low = QualitySettings::Level(1);
    const QualityLevel& medium = QualitySettings::Level(3);
    const QualityLevel& high = QualitySettings::Level(6);
    EXPECT_FALSE(low.shadows);
    EXPECT_FALSE(medium.shadows);
    EXPECT_TRUE(high.shadows);
    // Level 0 is told apart from level 1 by its smaller render scale.
    EXPECT_LT(QualitySettings::Level(0).renderScale, low.renderScale);
    EXPECT_LT(low.drawDistance, medium.drawDistance);
    EXPECT_LT(medium.drawDistance, high.drawDistance);
    EXPECT_FALSE(low.antiAliasing);
    EXPECT_TRUE(high.antiAliasing);
}

TEST_F(QualitySettingsTest, LevelsOutsideTheRangeAreClamped) {
    // Moving to 3 first shows that a level in range is kept, and that the 6 after 42 comes from
    // clamping and not from the starting value.
    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    QualitySettings::SetQualityLevel(42);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(QualitySettingsTest, ScreenKeepsRequestsAndRefusesEmptySizes) {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Screen::SetFullScreen(true);
    // Each side is raised to 1 on its own, from 0 and from -5, and the two requests made before
    // stay as they were.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(QualitySettingsTest, SoftwareRendererDrawsFewerPixelsWithoutTheSmoothingPass) {
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        const QualityLevel& q = QualitySettings::Level(level);
        const ScenePicture gpu = QualitySettings::Picture(q, false);
        const ScenePicture cpu = QualitySettings::Picture(q, true);
        EXPECT_FLOAT_EQ(gpu.scale, q.renderScale) << q.name;
        EXPECT_EQ(gpu.smoothing, q.antiAliasing) << q.name;
        // Holds for the top level too: the software renderer never draws at the window's full
        // size.
        EXPECT_LT(cpu.scale, 1.f) << q.name;
        EXPECT_LE(cpu.scale, gpu.scale) << q.name;
        EXPECT_FALSE(cpu.smoothing) << q.name;
        // Level 0 has no lower neighbour. Equal neighbours are allowed, so a step up may leave a
        // value unchanged but may not lower it.
        if (level > 0) {
            const QualityLevel& below = QualitySettings::Level(level - 1);
            EXPECT_GE(cpu.scale, QualitySettings::Picture(below, true).scale) << q.name;
            EXPECT_GE(q.drawDistance, below.drawDistance) << q.name;
            EXPECT_GE(q.shadowDistance, below.shadowDistance) << q.name;
            EXPECT_GE(q.reflectionSize, below.reflectionSize) << q.name;
        }
    }
    // Low draws half the window's width at most; high keeps enough for its look.
    EXPECT_LE(QualitySettings::Picture(QualitySettings::Level(1), true).scale, 0.5f);
    // The scale applies to each side, so 0.7 keeps about 0.7 x 0.7 = 0.49 of the window's pixels.
    EXPECT_GE(QualitySettings::Picture(QualitySettings::Level(6), true).scale, 0.7f);
    EXPECT_EQ(QualitySettings::Level(1).reflectionSize, 0);
    EXPECT_GT(QualitySettings::Level(6).reflectionSize, 0);
}

TEST_F(QualitySettingsTest, SoftwareRendererFillsSmallerShadowMapsAndMirrors) {
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        const QualityLevel& q = QualitySettings::Level(level);
        const QualityLevel gpu = QualitySettings::ForRenderer(q, false);
        const QualityLevel cpu = QualitySettings::ForRenderer(q, true);
        EXPECT_EQ(gpu.shadowResolution, q.shadowResolution) << q.name;
        EXPECT_EQ(gpu.reflectionSize, q.reflectionSize) << q.name;
        // The same things stay on; only their pictures shrink.
        EXPECT_EQ(cpu.shadows, q.shadows) << q.name;
        // A size of 0 means the feature is off, so shrinking must neither reach 0 from a positive
        // size nor make a positive size out of 0.
        EXPECT_EQ(cpu.shadowResolution > 0, q.shadowResolution > 0) << q.name;
        EXPECT_EQ(cpu.reflectionSize > 0, q.reflectionSize > 0) << q.name;
        EXPECT_LE(cpu.shadowResolution, q.shadowResolution) << q.name;
        EXPECT_LE(cpu.reflectionSize, q.reflectionSize) << q.name;
    }
    const QualityLevel ultra = QualitySettings::ForRenderer(QualitySettings::Level(6), true);
    // Half of 1536 x 1536 is 1179648 texels, so the side may be 1086 at most; 1024 fits.
    EXPECT_LE(ultra.shadowResolution * ultra.shadowResolution, 1536 * 1536 / 2);
    EXPECT_LE(ultra.reflectionSize, 256);
    // The level is still 6 here, so active() has to match the reduced copy made above.
    QualitySettings::SetSoftwareRenderer(true);
    EXPECT_EQ(QualitySettings::active().reflectionSize, ultra.reflectionSize);
    QualitySettings::SetSoftwareRenderer(false);
    // Switching back gives the full size again, which shows that the reduction did not write into
    // the level table.
    EXPECT_EQ(QualitySettings::active().reflectionSize, QualitySettings::Level(6).reflectionSize);
}

TEST_F(QualitySettingsTest, KnowsTheCpuRasterisersByTheirNames) {
    // The radeonsi name also contains LLVM, so that word alone cannot mark a software rasteriser.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"", false},
    };
    for (const auto& [name, software] : cases)
        EXPECT_EQ(QualitySettings::IsSoftwareRendererName(name), software) << name;
}

} // namespace
} // namespace tf
