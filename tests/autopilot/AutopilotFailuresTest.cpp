// The endings a careless driver meets, played by the autopilot on purpose: each ends on the level fail panel
// with its statement and pays nothing; free drive ends on the time-up dialog.
#include "autopilot/AutopilotFixture.h"
#include "content/LevelTable.h"
#include "mission/LevelManger.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

#include <string>

namespace tf::test {
namespace {

// One engine serves the whole table, so each case has to start from a clean state and leave a HUD
// that can still be read afterwards. The cases pair a kind of trouble with levels where it can
// happen, and the outcome, both texts, the stopped game and the unpaid balance are checked for
// each.
TEST_F(AutopilotFixture, EachFailureEndsOnTheFailPanelWithItsStatementAndPaysNothing) {
    const struct {
        AutopilotGoal goal;
        int level;
        const char* statement;
        const char* cause; // the line under it
    } cases[] = {
        {AutopilotGoal::Crash, 2, "Crashed!!! \n Drive carefully.", "You drove into the pond."},
        {AutopilotGoal::Crash, 17, "Crashed!!! \n Drive carefully.", "You drove into the pond."}, // harvester
        {AutopilotGoal::Hurdle, 3, "Level Failed", "You hit the barrier across the road."},
        {AutopilotGoal::Hurdle, 27, "Level Failed", "You hit the barrier across the road."},
        {AutopilotGoal::DropLoad, 9, "Drive carefully Dont Let Loaded Cars fall down.", ""},
        {AutopilotGoal::DropLoad, 29, "Drive carefully Dont Let Loaded Cars fall down.", ""},
        {AutopilotGoal::RunOutOfTime, 6, "Time up!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " goal " + std::to_string(static_cast<int>(c.goal)));
        // The statics and the store outlive a run. With both cleared, the 0 coins and unlock level
        // 1 expected below can't be left over from, or hidden by, the case before.
        content::ResetGameStatics();
        engine->store().DeleteAll();
        const LevelRunReport report = Play(Options(c.level, c.goal));
        // An assertion and not an expectation: the checks below read the fail panel, which means
        // nothing after another outcome. It ends the test, so later cases don't run.
        ASSERT_EQ(report.outcome, RunOutcome::Failed) << FormatReport(Options(c.level, c.goal), report);
        EXPECT_EQ(report.failStatement, c.statement);
        const ui::Text* cause = UIManagerObject::instance->LevelfailReason.get();
        // A hidden cause line counts as empty whatever text it still holds, which is how the cases
        // with "" in the table are compared.
        EXPECT_EQ(cause->gameObject()->activeSelf() ? cause->text : "", c.cause);
        if (c.goal == AutopilotGoal::Crash) {
            EXPECT_TRUE(engine->Find("Splash")) << "the tractor went in with a splash";
        }
        EXPECT_EQ(Time::timeScale(), 0.f) << "the fail panel stops the game";
        EXPECT_FALSE(UIManagerObject::instance->driveControlsCanvas->activeSelf());
        EXPECT_EQ(report.coins, 0);
        // Still the first level even after a run on level 29, since the cleared store held no
        // progress and a failure must add none.
        EXPECT_EQ(report.unlockLevel, 1);
        if (c.goal == AutopilotGoal::RunOutOfTime) {
            // The last frame may carry the clock past the allowance, so equality would be too
            // strict.
            EXPECT_GE(report.timeUsed, report.timeAllowed);
        } else {
            EXPECT_LT(report.timeUsed, 30.f) << "the trouble is near the start";
        }
    }
}

// The same level is driven twice, and only the coin switch differs between the passes.
TEST_F(AutopilotFixture, FreeDriveCollectsTheCoinsAndEndsOnTheTimeUpDialog) {
    for (bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "coin variant" : "plain free drive");
        content::ResetGameStatics();
        engine->store().DeleteAll();
        LevelRunOptions options = Options(14, AutopilotGoal::FreeDrive, "free");
        options.coinMode = coins;
        const LevelRunReport report = Play(options);
        ASSERT_EQ(report.outcome, RunOutcome::TimeUp) << FormatReport(options, report);
        // Free drive has its own duration in the level table, separate from the challenge
        // allowance of the same level.
        EXPECT_EQ(report.timeAllowed, static_cast<float>(content::LevelEntryOf(14).freeDriveSeconds));
        UIManagerObject* hud = UIManagerObject::instance.get();
        EXPECT_EQ(hud->objectiveText->text, " Collect coins while practicing your driving skills.");
        EXPECT_FALSE(hud->levelFailMenu->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0.f);
        SceneObject* allCoins = LevelManger::instance->allCoins.get();
        EXPECT_EQ(allCoins->activeSelf(), coins);
        // Counted after the run, so a collected coin has to remain a child of its parent. If 12
        // children were there, the coin variant would have to report 120 and the plain one 0.
        const int coinCount = allCoins->transform().childCount();
        // Every coin picked up pays 10 to the run's counter and to the saved balance.
        EXPECT_EQ(report.coins, coins ? 10 * coinCount : 0);
        // The run's counter and the saved balance agree only because the store was emptied first;
        // earlier savings would appear in the balance alone.
        EXPECT_EQ(LevelManger::instance->coincounter, report.coins);
        EXPECT_EQ(report.unlockLevel, 1);
    }
}

} // namespace
} // namespace tf::test
