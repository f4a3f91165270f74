/*
 * Checks what completing a level pays and unlocks, where the panel's buttons lead, and which level
 * template is copied when gameplay loads. A run goes from gameplay through the zero-delay panel
 * request to the open panel, which pays at once; doubling, next and replay then act on that panel.
 * Coins, unlocked level and current level live in the engine's store, while the replay mark is a
 * static flag that outlives a scene load. The spawner tests need no mission scene and work on the
 * saved level alone.
 */
#include "mission/LevelCompleteScript.h"

#include "MissionFixture.h"
#include "mission/LevelData.h"
#include "mission/LevelSpawningManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <limits>

namespace tf::test {
namespace {

class LevelCompleteTest : public MissionFixture {
protected:
    // Plays a level up to its level complete panel.
    void CompleteLevel(int level) {
        StartGameplay(level);
        Continue();
        // With no delay the panel opens on the next step.
        g.hud->ShowLevelCompleteAfter(0.f);
        Step();
        // A failed ASSERT leaves only this helper, so the calling test would still go on to its
        // own checks.
        ASSERT_TRUE(g.levelCompleteMenu->activeSelf());
    }
};

TEST_F(LevelCompleteTest, PaysTheLevelAndUnlocksOnlyFromTheHighestLevel) {
    const struct {
        int level, unlock, cropMode, unlockAfter;
    } cases[] = {
        {12, 12, 1, 13},                                   // completing the highest unlocked level opens the next
        {12, 13, 1, 13},                                   // completed again: nothing more
        {12, 5, 1, 6},                                     // the rule is "at least", whatever the gap
        {3, 3, 0, 4},    {25, 25, 2, 26}, {12, 12, 3, 12}, // not a crop mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.unlock) + "/" + std::to_string(c.cropMode));
        // The store outlives a scene load, so coins and unlocks of the previous case would
        // otherwise leak into this one.
        engine->store().DeleteAll();
        PrefsManager::SetCoinsValue(40);
        PrefsManager::SetLevelLocking(c.unlock);
        PrefsManager::SetLevelMode(c.cropMode);
        CompleteLevel(c.level);

        // Level 1, for example, pays 100 plus 50 extra, a total of 150. The three texts show
        // reward, extra and total, and the saved balance grows by the total from 40.
        const int total = RewardOf(c.level) + kExtraCoins;
        EXPECT_EQ(g.rewardText->text, std::to_string(RewardOf(c.level)));
        EXPECT_EQ(g.freeCoinText->text, std::to_string(kExtraCoins));
        EXPECT_EQ(g.allCoinText->text, std::to_string(total));
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 40 + total);
        // The unlock moves up by one step, not to the level just completed: finishing 12 with 5
        // unlocked gives 6. With crop mode 3 it does not move at all.
        EXPECT_EQ(PrefsManager::GetLevelLocking(), c.unlockAfter);
        EXPECT_TRUE(g.nextButton->activeSelf());
        EXPECT_EQ(Effects().back(), "LevelComplete");
    }
}

TEST_F(LevelCompleteTest, LastLevelHidesNextButStillPays) {
    CompleteLevel(30);
    EXPECT_FALSE(g.nextButton->activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), RewardOf(30) + kExtraCoins);
}

TEST_F(LevelCompleteTest, DoublingPaysTheTotalOnceMore) {
    CompleteLevel(1); // 100 + 50
    g.complete->DoubleCoins();
    // Doubling pays the 150 a second time, so both the shown total and the balance, which began at
    // 0, become 300.
    EXPECT_EQ(g.allCoinText->text, "300");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 300);
}

// A balance at the top of the range stays there through the payout and its doubling; one already out of the
// ordinary (negative) is paid on as it is.
TEST_F(LevelCompleteTest, PayoutsAndDoublingHoldAtTheTopOfTheRange) {
    // The sum has to stop at the largest int, because signed overflow is undefined. From kMax -
    // 100, adding 150 would pass it, so the balance becomes kMax; from kMax - 300 it reaches kMax
    // - 150 and the doubling lands exactly on kMax.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int before, afterPayout, afterDouble;
    } cases[] = {
        {kMax, kMax, kMax},
        {kMax - 100, kMax, kMax},
        {kMax - 300, kMax - 150, kMax},
        {-1000, -850, -700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        engine->store().DeleteAll();
        PrefsManager::SetCoinsValue(c.before);
        CompleteLevel(1); // 100 + 50
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.afterPayout);
        g.complete->DoubleCoins();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.afterDouble);
        // The panel shows the full 300 even when the balance had no room for all of it.
        EXPECT_EQ(g.allCoinText->text, "300");
    }
}

TEST_F(LevelCompleteTest, NextGoesToTheLevelListWithTheNextLevelSaved) {
    CompleteLevel(4);
    StepSeconds(8.f); // the count-up ends and shows the buttons
    ASSERT_TRUE(ui::PressButton(*engine, "NextButton"));
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
    // The next level is already saved when the button press returns; the menu scene becomes active
    // only with the following step.
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 5);
    EXPECT_TRUE(LevelCompleteScript::PanelDecider);
    EXPECT_EQ(bannerRemovals, 1);
    EXPECT_EQ(Effects().back(), "click");
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), kMenuScene);
}

TEST_F(LevelCompleteTest, ReplayMarksTheNextLoadAsAReplayUntilThePanelsFirstFrame) {
    // A level spawner in the gameplay scene tells the replay apart.
    std::vector<std::string> spawned;
    // Registering the scene again puts a spawner in front of the usual gameplay objects, so each
    // load of the scene leaves an entry in the list.
    engine->scenes().Register(kGameplayScene, "gameplay", [&](Engine& e) {
        auto* spawner = e.CreateObject("Spawner")->AddComponent<LevelSpawningManager>();
        for (int i = 1; i <= kLevels; ++i)
            spawner->levels.push_back([&, i](Engine& en, SceneObject* parent) {
                SceneObject* root = en.CreateObject("Template" + std::to_string(i), parent);
                root->AddComponent<LevelData>();
                // The flag is read while the template is built, which shows that it is already set
                // when the replayed scene spawns its level.
                spawned.push_back(root->name + (LevelCompleteScript::oneTimeInstantiate ? " replay" : " fresh"));
                return root;
            });
        BuildGameplay(e);
    });
    CompleteLevel(6);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Template6 fresh"}));
    StepSeconds(8.f);
    ASSERT_TRUE(ui::PressButton(*engine, "ReplayButton"));
    EXPECT_TRUE(LevelCompleteScript::oneTimeInstantiate);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 6);
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), kGameplayScene);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Template6 fresh", "Template6 replay"}));
    EXPECT_TRUE(LevelCompleteScript::oneTimeInstantiate);

    // The new panel's first frame clears the flag.
    Continue();
    g.hud->ShowLevelCompleteAfter(0.f);
    // One step opens the panel, as in CompleteLevel; the second gives it the frame that clears the
    // flag.
    Step(2);
    EXPECT_FALSE(LevelCompleteScript::oneTimeInstantiate);
}

class LevelSpawningManagerTest : public EngineFixture {};

TEST_F(LevelSpawningManagerTest, CopiesTheSavedLevelsTemplateAndSendsTwentyAndAboveBackToOne) {
    // Levels count from 1 and the list from 0, so saved level 5 runs the fifth entry. From 20 on,
    // the first entry runs and 1 is written back as the saved level.
    const struct { int saved, spawned, savedAfter; } cases[] = {{5, 5, 5}, {19, 19, 19}, {20, 1, 1}, {25, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        PrefsManager::SetCurrentLevel(c.saved);
        std::vector<int> spawned;
        SceneObject* holder = engine->CreateObject("Spawner");
        auto* spawner = holder->AddComponent<LevelSpawningManager>();
        for (int i = 1; i <= kLevels; ++i)
            spawner->levels.push_back([&spawned, i](Engine& en, SceneObject* parent) {
                spawned.push_back(i);
                return en.CreateObject("Template", parent);
            });
        Step();
        EXPECT_EQ(spawned, (std::vector<int>{c.spawned}));
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.savedAfter);
        // Destroying the holder and stepping once removes this spawner before the next case
        // creates its own.
        engine->Destroy(holder);
        Step();
    }
    // Level 0 gives index -1, which has to be logged and not looked up.
    PrefsManager::SetCurrentLevel(0);
    engine->CreateObject("Spawner")->AddComponent<LevelSpawningManager>();
    Step();
    EXPECT_TRUE(Log::Contains("levels has no entry -1"));
}

} // namespace
} // namespace tf::test
