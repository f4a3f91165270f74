#include "common/EngineFixture.h"
#include "platform/render/QualitySettings.h"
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
    EXPECT_LT(QualitySettings::Level(0).renderScale, low.renderScale);
    EXPECT_LT(low.drawDistance, medium.drawDistance);
    EXPECT_LT(medium.drawDistance, high.drawDistance);
    EXPECT_FALSE(low.antiAliasing);
    EXPECT_TRUE(high.antiAliasing);
}

TEST_F(QualitySettingsTest, LevelsOutsideTheRangeAreClamped) {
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
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

} // namespace
} // namespace tf
