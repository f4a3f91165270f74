/*
 * Plays the level-complete panel's coin count and compares what its two labels show, frame by
 * frame, with sequences worked out by Steps. One test follows a full count from the finished level
 * to the buttons, the other starts it while game time is frozen.
 */
#include "mission/MoneyCounterAdd.h"

#include "MissionFixture.h"
#include "platform/engine/Time.h"

namespace tf::test {
namespace {

class MoneyCounterAddTest : public MissionFixture {
protected:
    // Every distinct text a label shows, in order, sampled once a frame.
    struct Trace {
        std::vector<std::string> values;
        void Sample(const ui::Text& t) {
            // A label keeps its text for several frames, so repeats are dropped: 33, 33, 66 is
            // kept as 33, 66.
            if (!t.text.empty() && (values.empty() || values.back() != t.text)) values.push_back(t.text);
        }
    };
    // Steps(33, 3, 100) gives 33, 66, 99 and then 100; the last entry covers the remainder that
    // equal steps leave.
    static std::vector<std::string> Steps(int size, int count, int final) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back(std::to_string(size * i));
        out.push_back(std::to_string(final));
        return out;
    }
};

TEST_F(MoneyCounterAddTest, CountsTheRewardInThreeStepsAndTheBalanceInThirty) {
    PrefsManager::SetCoinsValue(850); // level 1 pays 150: the balance becomes 1000
    StartGameplay(1);
    Continue();
    g.counter->reward = 100;
    g.hud->ShowLevelCompleteAfter(0.f);
    Step();
    ASSERT_TRUE(g.levelCompleteMenu->activeSelf());

    StepSeconds(0.46f);
    EXPECT_FALSE(g.stars->activeSelf());
    StepSeconds(0.06f);
    EXPECT_TRUE(g.stars->activeSelf());

    Trace reward, balance;
    // The frame limit turns a count that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 400 && !g.allButtons->activeSelf(); ++frame) {
        Step();
        reward.Sample(*g.countedReward);
        balance.Sample(*g.countedBalance);
    }
    ASSERT_TRUE(g.allButtons->activeSelf());
    EXPECT_EQ(reward.values, Steps(33, 3, 100));
    EXPECT_EQ(balance.values, Steps(33, 30, 1000));
    EXPECT_EQ(g.countedReward->text, "100");
    EXPECT_EQ(g.countedBalance->text, "1000");
    // One coin sound per step, 3 + 30; the closing jumps to 100 and 1000 add none.
    EXPECT_EQ(ClipsOn(*g.counter->coinsSource.get()).size(), 33u);
    EXPECT_TRUE(g.counter->addCointList.empty());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
}

TEST_F(MoneyCounterAddTest, CountUpRunsEvenWhenThePanelIsShownWithTimeFrozen) {
    StartGameplay(2);
    // Still on the statement panel, time scale 0: the panel sets it running for the count.
    g.hud->ShowLevelComplete();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    StepSeconds(3.5f);
    EXPECT_EQ(g.countedReward->text, "0"); // the scene left the counted reward at 0
    StepSeconds(5.f);
    EXPECT_TRUE(g.allButtons->activeSelf());
    // No coins were saved before, so the balance is level 2's pay alone: 110 + 50 = 160.
    EXPECT_EQ(g.countedBalance->text, std::to_string(RewardOf(2) + kExtraCoins));
}

} // namespace
} // namespace tf::test
