// A new player's first run through the game's own scenes, headless, pressing buttons by name: splash, main
// menu, mode and level choice, tractor and machine, the hand-over to gameplay, a completed level 1, and
// back to the menu's level list with level 2 open.
#include "frontend/MenuSceneFixture.h"
#include "mission/LevelCompleteScript.h"
#include "mission/LevelManger.h"

#include <vector>

namespace tf::test {
namespace {

class FrontEndFlow : public MenuSceneFixture {
protected:
    // Runs frames until the scene is active; false when it does not come within the time.
    bool RunUntilScene(int index, float seconds) {
        for (int frame = 0; frame * 0.02f < seconds; ++frame) {
            if (engine->activeSceneIndex() == index) return true;
            Step();
        }
        return engine->activeSceneIndex() == index;
    }

    // The gameplay scene is still empty: the level manager and the level complete panel the mission
    // needs are placed into it here, and the level is finished through the panel's own operations.
    void CompleteLevelThroughThePanel() {
        auto* levels = engine->CreateObject("LevelManger")->AddComponent<LevelManger>();
        levels->reward = std::vector<int>(30, kReward);
        levels->LevelWiseCoins = std::vector<int>(30, kExtraCoins);
        Step();
        SceneObject* panel = engine->CreateObject("LevelCompleteMenu");
        panel->SetActive(false);
        auto* complete = panel->AddComponent<LevelCompleteScript>();
        panel->CreateChild("NextButton")
            ->AddComponent<ui::Button>()
            ->onClick.AddListener(complete, &LevelCompleteScript::NextButtonEvent);
        panel->SetActive(true);
        Step();
        ASSERT_TRUE(Press("NextButton"));
    }

    static constexpr int kReward = 200;
    static constexpr int kExtraCoins = 50;
};

TEST_F(FrontEndFlow, ANewPlayerGoesFromTheSplashIntoLevelOneAndBackToTheLevelList) {
    engine->LoadScene(kSplashScene);
    ASSERT_TRUE(RunUntilScene(kMenuSceneIndex, 5.f));

    // Main menu: the privacy dialog comes first.
    Step();
    ASSERT_TRUE(Shown("PrivacyDialog"));
    ASSERT_TRUE(Press("AcceptPolicyButton"));
    EXPECT_EQ(TextOf("CoinText"), "0");

    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Shown("ModesPanel"));
    EXPECT_FALSE(Press("CornButton")) << "corn is locked for a new player";
    ASSERT_TRUE(Press("WheatButton"));
    ASSERT_TRUE(Shown("WheatLevels"));
    EXPECT_FALSE(Press("Level2Button")) << "level 2 is locked for a new player";
    ASSERT_TRUE(Press("Level1Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    ASSERT_TRUE(Shown("TractorChoicePanel"));
    ASSERT_TRUE(Press("StandardTractorButton"));
    ASSERT_TRUE(Shown("MachineChoicePanel"));
    EXPECT_TRUE(Shown("PlannerModel"));
    ASSERT_TRUE(Press("SimpleMachineButton"));
    EXPECT_TRUE(Shown("LoadingPanel"));

    // The hand-over: ten seconds, then the gameplay scene loads in the background.
    StepSeconds(9.9f);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    ASSERT_TRUE(RunUntilScene(kGameplaySceneIndex, 1.f));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    EXPECT_EQ(PrefsManager::GetGroundPlannerPro(), 0);
    EXPECT_FALSE(LevelCompleteScript::PanelDecider);
    EXPECT_NE(SoundManager::Instance(), nullptr);

    CompleteLevelThroughThePanel();
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 2);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), kReward + kExtraCoins);
    ASSERT_TRUE(RunUntilScene(kMenuSceneIndex, 1.f));
    Step();

    // Back in the menu, on the wheat list, with level 2 open and the balance shown.
    EXPECT_FALSE(Shown("MainMenuCanvas"));
    EXPECT_TRUE(Shown("LevelSelectionCanvas"));
    EXPECT_FALSE(Shown("ModesPanel"));
    EXPECT_TRUE(Shown("WheatLevels"));
    EXPECT_TRUE(ButtonOf("Level2Button")->interactable);
    EXPECT_FALSE(ButtonOf("Level3Button")->interactable);
    EXPECT_FALSE(Shown("PrivacyDialog"));
    EXPECT_EQ(TextOf("LevelCoins"), std::to_string(PrefsManager::GetCoinsValue()));
    EXPECT_EQ(TextOf("CoinText"), std::to_string(PrefsManager::GetCoinsValue()));
    ASSERT_TRUE(Press("Level2Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    EXPECT_TRUE(Shown("TractorChoicePanel"));
}

} // namespace
} // namespace tf::test
