// The autopilot plays every level in challenge mode, through the drive buttons, to its level complete panel
// within the time allowed, and the payout and unlock are saved.
#include "autopilot/AutopilotFixture.h"
#include "content/LevelTable.h"
#include "mission/UIManagerObject.h"
#include "platform/ui/Button.h"

#include <string>

namespace tf::test {
namespace {

class EveryLevel : public AutopilotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, CompletesWithinItsAllowanceAndSavesThePayoutAndUnlock) {
    const int level = GetParam();
    const content::LevelEntry& entry = content::LevelEntryOf(level);
    // A player who has just reached this level, with some coins already.
    PrefsManager::SetLevelLocking(level);
    PrefsManager::SetCoinsValue(500);

    const LevelRunReport report = Play(Options(level));
    ASSERT_EQ(report.outcome, RunOutcome::Complete) << FormatReport(Options(level), report);
    EXPECT_EQ(report.timeAllowed, static_cast<float>(entry.timeAllowed));
    EXPECT_LT(report.timeUsed, report.timeAllowed);
    EXPECT_GT(report.timeUsed, 10.f) << "too quick to have done the task";
    EXPECT_EQ(report.coins, 500 + entry.reward + entry.extraCoins);
    EXPECT_EQ(report.unlockLevel, level + 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), report.coins);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), level + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 31), [](const ::testing::TestParamInfo<int>& level) {
    return "Level" + std::to_string(level.param);
});

// The machines and vehicles a player can choose instead of the standard ones play the same levels.
TEST_F(AutopilotFixture, ChosenProMachinesAndTheRedTractorCompleteTheirLevels) {
    const struct {
        int level;
        void (*choose)(int);
    } cases[] = {
        {1, PrefsManager::SetGroundPlannerPro},    {12, PrefsManager::SetGroundPlowPro},
        {23, PrefsManager::SetGroundSeederPro},    {4, PrefsManager::SetWaterTankerPro},
        {15, PrefsManager::SetRobotPro},           {27, PrefsManager::SetHarvestorPro},
        {8, PrefsManager::SetSelectedPlayerValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        content::ResetGameStatics();
        engine->store().DeleteAll();
        c.choose(1);
        const LevelRunReport report = Play(Options(c.level));
        EXPECT_EQ(report.outcome, RunOutcome::Complete) << FormatReport(Options(c.level), report);
        c.choose(0);
    }
}

// With a network, the finish offers the rate panel first; passing it closes the offer and leads to the level
// complete panel without opening the store.
TEST_F(AutopilotFixture, TheRateOfferAtTheFinishIsPassedOnToTheResult) {
    NetModule::Of(*engine).reachable = true;
    PrefsManager::SetCurrentLevel(6);
    PrefsManager::SetGameMode("challange");
    engine->LoadScene(2);
    Step();
    auto* pilot = engine->CreateObject("Autopilot")->AddComponent<Autopilot>();
    UIManagerObject* hud = UIManagerObject::instance.get();
    int passed = 0;
    hud->RateUsPanel->transform()
        .Find(content::HudButtons::kRateLater)
        ->gameObject()
        ->GetComponent<ui::Button>()
        ->onClick.AddListener([&] { ++passed; });
    for (int frame = 0; frame < 6000 && pilot->outcome() == RunOutcome::Running; ++frame) Step();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(pilot->outcome(), RunOutcome::Complete);
    EXPECT_FALSE(hud->RateUsPanel->activeSelf());
    EXPECT_TRUE(openedUrls.empty());
}

} // namespace
} // namespace tf::test
