// Tractor and machine choice on the game's menu scene: coin unlocks, the machine panel per level, the
// hand-over to gameplay, the vehicle browser, the level pick and the landing after a completed level.
#include "content/Economy.h"
#include "core/Data_Qor.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/MenuSceneFixture.h"
#include "frontend/ScreenAdHooks.h"
#include "mission/LevelCompleteScript.h"

#include <string>

namespace tf::test {
namespace {

using content::Economy;

// Walks the menu scene by pressing its buttons by name, or by calling the screen component
// directly, and checks the saved preferences and the objects on show. Many tests begin with
// OpenTractorChoice, then set the coins and press an unlock button, so the scene comes first, the
// balance second and the press last. Saved values outlive OpenMenu, which lets a test open the
// menu again and see what an earlier purchase left behind. Messages that close themselves and the
// delayed load of gameplay are reached by stepping time.
class DogSelection : public MenuSceneFixture {
protected:
    // From the main menu through the mode and level lists to the tractor choice of a level.
    void OpenTractorChoice(int level) {
        // With 30 saved, the buttons of levels 1 to 30 can be pressed; on a locked one Press
        // returns false.
        PrefsManager::SetLevelLocking(30);
        // Saved before OpenMenu, so the privacy dialog that a fresh store brings up stays closed.
        PrefsManager::SetPrivacyPolicy(1);
        OpenMenu();
        static const char* const kCrops[] = {"WheatButton", "CornButton", "CottonButton"};
        // A failed ASSERT in here returns from this helper only; the calling test carries on from
        // wherever the menu stopped.
        ASSERT_TRUE(Press("PlayButton"));
        // Integer division picks the crop: level 10 gives 9 / 10 = 0, level 11 gives 1, level 30
        // gives 2. The level must be 1 to 30, as 31 would index past the array.
        ASSERT_TRUE(Press(kCrops[(level - 1) / 10]));
        ASSERT_TRUE(Press("Level" + std::to_string(level) + "Button"));
        ASSERT_TRUE(Press("LevelStartButton"));
    }
    // Looked up at each call, because OpenMenu brings a fresh scene and a kept pointer would
    // belong to the old one.
    DogSelectionManager* screen() { return DogSelectionManager::instance.get(); }
    // Passing true includes inactive children, so the message can be read whether or not the panel
    // is open.
    std::string SuccessText() { return Named("SuccessPanel")->GetComponentInChildren<ui::Text>(true)->text; }
};

TEST_F(DogSelection, ExactPriceUnlocksTheProTractorAndLeavesNoCoins) {
    OpenTractorChoice(3);
    // Set after the screen is open, so the unlock has to read the balance at the press and not one
    // taken at opening.
    PrefsManager::SetCoinsValue(Economy::kProTractor);
    ASSERT_FALSE(Shown("ProTractorButton"));
    ASSERT_TRUE(Press("UnlockProTractorButton"));
    EXPECT_EQ(PrefsManager::GetTractor(), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_TRUE(Shown("ProTractorButton"));
    EXPECT_FALSE(Shown("ProTractorPrice"));
    EXPECT_FALSE(Shown("UnlockProTractorButton"));
    EXPECT_FALSE(Shown("ProTractorLock"));
    EXPECT_TRUE(Shown("SuccessPanel"));
    EXPECT_EQ(SuccessText(), "You have successfully Unlocked Pro Machine.");
    // The message hides itself, and 3.1 s is long enough for that.
    StepSeconds(3.1f);
    EXPECT_FALSE(Shown("SuccessPanel"));

    ASSERT_TRUE(Press("ProTractorButton"));
    // The saved vehicle value is 1 for the pro tractor and 0 for the standard one.
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
    EXPECT_TRUE(Shown("ProTractorModel"));
    EXPECT_FALSE(Shown("StandardTractorModel"));

    OpenMenu(); // the next visit to the menu finds the pro tractor unlocked
    // The tractor canvas is closed right after OpenMenu, so the buttons' own active flags are
    // read.
    EXPECT_TRUE(Named("ProTractorButton")->activeSelf());
    EXPECT_FALSE(Named("UnlockProTractorButton")->activeSelf());
}

// The garage's second entry is the pro tractor: one price, and bought on either screen it is owned on both.
TEST_F(DogSelection, TheProTractorBoughtOnOneScreenIsOwnedOnTheOther) {
    OpenTractorChoice(3);
    PrefsManager::SetCoinsValue(Economy::kProTractor);
    ASSERT_TRUE(Press("UnlockProTractorButton"));
    // The purchase writes the garage's flag as well as the tractor's, and that keeps the two
    // screens in step.
    EXPECT_EQ(PrefsManager::GetPlayerOneState(), 1);
    OpenMenu();
    ASSERT_TRUE(Press("GarageButton"));
    ASSERT_TRUE(Press("GarageEntry1"));
    EXPECT_FALSE(Shown("UnlockVehicleButton"));
    EXPECT_TRUE(Shown("GaragePlayButton"));
    // Child 0 of a garage entry is its lock mark; the lookup goes by position, so the order of the
    // children matters.
    EXPECT_FALSE(Named("GarageEntry1")->transform().GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0) << "charged once";

    // A store from before, holding only the garage's flag, opens the tractor choice unlocked.
    PrefsManager::SetTractor(0);
    PrefsManager::SetPlayerOneState(1);
    OpenTractorChoice(3);
    EXPECT_TRUE(Shown("ProTractorButton"));
    EXPECT_FALSE(Shown("UnlockProTractorButton"));
    // Opening the screen also copies the garage's flag to the tractor key, turning the 0 set above
    // into 1.
    EXPECT_EQ(PrefsManager::GetTractor(), 1);
}

TEST_F(DogSelection, TheGarageAndTheTractorChoiceAskTheSamePrice) {
    OpenTractorChoice(3);
    const std::string price = std::to_string(Economy::kProTractor);
    for (const char* shown : {"ProTractorPrice", "UnlockVehicleButton"}) {
        const ui::Text* label = Named(shown)->GetComponentInChildren<ui::Text>(true);
        ASSERT_NE(label, nullptr) << shown;
        // Searches for the number inside the label, so words around it are allowed. Changing the
        // constant without the scene's text fails here.
        EXPECT_NE(label->text.find(price), std::string::npos) << shown << ": " << label->text;
    }
}

TEST_F(DogSelection, TooFewCoinsShowNotCashUntilARewardedVideoClosesIt) {
    OpenTractorChoice(3);
    // One coin short is the closest refusal; together with the exact-price test it pins the limit
    // at balance >= price.
    PrefsManager::SetCoinsValue(Economy::kProTractor - 1);
    ASSERT_TRUE(Press("UnlockProTractorButton"));
    EXPECT_TRUE(Shown("NotCashPanel"));
    EXPECT_EQ(PrefsManager::GetTractor(), 0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), Economy::kProTractor - 1);

    int requests = 0;
    // The hook only counts requests. No reward comes from it, so the test calls RewardedAdWatched
    // itself to play the finished video.
    ScreenAdHooks::showRewardedVideo = [&] { ++requests; };
    ASSERT_TRUE(Press("NotCashVideoButton"));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Data_Qor::AdType, 4);
    Data_Qor::RewardedAdWatched();
    EXPECT_FALSE(Shown("NotCashPanel"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), Economy::kProTractor - 1 + 1000);

    // Away from the screen the event reaches nothing, and the coins still come.
    screen()->gameObject()->SetActive(false);
    // Switching the screen off removes its listener, so the second 1000 coins cannot come from the
    // screen's own handler.
    EXPECT_EQ(Data_Qor::rewardedUserCount(), 0);
    Data_Qor::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), Economy::kProTractor - 1 + 2000);
}

TEST_F(DogSelection, LevelsWithoutAMachineSkipTheMachinePanelAndLoadGameplayAfterTenSeconds) {
    OpenTractorChoice(6);
    // Starts at 1 so that a reset on a level without a machine would show up in the check after
    // loading.
    PrefsManager::SetGroundPlowPro(1);
    ASSERT_TRUE(Press("StandardTractorButton"));
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_FALSE(Shown("MachineChoicePanel"));
    EXPECT_TRUE(Shown("TractorChoicePanel"));
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    // Steps of 9.9 s and then 0.5 s put the load between 9.9 and 10.4 s.
    StepSeconds(9.9f);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    StepSeconds(0.5f);
    EXPECT_EQ(engine->activeSceneIndex(), kGameplaySceneIndex);
    EXPECT_EQ(PrefsManager::GetGroundPlowPro(), 1) << "no machine key changes";
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 6);

    // The levels ending in 6, 8, 9 and 0 of all three crops, except level 6, which was played
    // through above.
    for (int level : {8, 9, 10, 16, 18, 19, 20, 26, 28, 29, 30}) {
        OpenMenu();
        PrefsManager::SetCurrentLevel(level);
        screen()->Ps_PlayEvent(1);
        EXPECT_FALSE(Named("MachineChoicePanel")->activeSelf()) << "level " << level;
        EXPECT_TRUE(Shown("LoadingPanel")) << "level " << level;
        // Looks for the scheduled call instead of stepping ten seconds for each of these levels.
        EXPECT_TRUE(screen()->IsInvoking(&DogSelectionManager::LoadGamePlay)) << "level " << level;
    }
}

TEST_F(DogSelection, AMachineLevelOpensItsMachineAndOffer) {
    struct Case {
        int level;
        const char* model;
        const char* offer;
    };
    // The last digit of the level picks the machine: 1 planner, 2 plow, 3 seeder, 4 water tanker,
    // 7 harvester. The cases are spread over the three crops.
    for (const Case c : {Case{1, "PlannerModel", "ProPlannerOffer"}, Case{12, "PlowModel", "ProPlowOffer"},
                         Case{23, "SeederModel", "ProSeederOffer"}, Case{14, "WaterTankerModel", "ProWaterTankerOffer"},
                         Case{27, "HarvesterModel", "ProHarvesterOffer"}}) {
        OpenTractorChoice(c.level);
        // Level 27 ends in 7, a harvest level, which opens the machine panel straight away and
        // leaves no tractor button to press.
        if (c.level % 10 != 7) {
            ASSERT_TRUE(Press("StandardTractorButton")) << c.level;
        }
        EXPECT_TRUE(Shown("MachineChoicePanel")) << c.level;
        EXPECT_FALSE(Shown("TractorChoicePanel")) << c.level;
        EXPECT_TRUE(Shown(c.model)) << c.level;
        EXPECT_TRUE(Shown(c.offer)) << c.level;
        // The model that must stay hidden has to differ from the expected one, so level 1 looks at
        // the plow and the others at the planner.
        EXPECT_FALSE(Shown(c.level == 1 ? "PlowModel" : "PlannerModel")) << c.level;
        EXPECT_FALSE(Shown(c.level == 1 ? "ProPlowOffer" : "ProPlannerOffer")) << c.level;
        // Level 27 shows it too, though no tractor was pressed: without the pro tractor the
        // standard one is chosen for the player.
        EXPECT_TRUE(Shown("StandardTractorModel")) << c.level;
        EXPECT_FALSE(Shown("ProMachineButton")) << "not owned yet, level " << c.level;
    }
}

TEST_F(DogSelection, AProMachineBoughtOnOneLevelIsOwnedOnItsSisterLevels) {
    OpenTractorChoice(2);
    Press("StandardTractorButton");
    PrefsManager::SetCoinsValue(Economy::kProPlow);
    ASSERT_TRUE(Press("UnlockMachineButton"));
    // Two keys work together: GetGroundPlow tells that the pro plow is owned, GetGroundPlowPro
    // that it is the one chosen. Buying sets the first, pressing the machine's button the second.
    EXPECT_EQ(PrefsManager::GetGroundPlow(), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_TRUE(Shown("ProMachineButton"));
    EXPECT_FALSE(Shown("UnlockMachineButton"));
    EXPECT_EQ(SuccessText(), "You have successfully Unlocked Pro Machine.");

    // Ownership belongs to the machine and not to the level, so one purchase on level 2 covers 12
    // and 22.
    for (int level : {12, 22}) {
        OpenTractorChoice(level); // a fresh menu scene: the offer starts in its locked state
        ASSERT_TRUE(Press("StandardTractorButton"));
        EXPECT_TRUE(Shown("ProMachineButton")) << level;
        ASSERT_TRUE(Press("ProMachineButton"));
        EXPECT_EQ(PrefsManager::GetGroundPlowPro(), 1);
        EXPECT_EQ(PrefsManager::GetGroundPlannerPro(), 0);
    }
}

TEST_F(DogSelection, MachineUnlockNeedsAMachineLevelAndEnoughCoins) {
    OpenTractorChoice(1);
    Press("StandardTractorButton");
    PrefsManager::SetCoinsValue(Economy::kProPlanner - 1);
    ASSERT_TRUE(Press("UnlockMachineButton"));
    EXPECT_TRUE(Shown("NotCashPanel"));
    EXPECT_EQ(PrefsManager::GetGroundPlanner(), 0);
    // Closed here so that the panel seen further down must have been opened by the second refusal.
    Press("NotCashCloseButton");
    EXPECT_FALSE(Shown("NotCashPanel"));

    // Far more than a machine costs, so the refusal below can only come from the level.
    PrefsManager::SetCoinsValue(100000);
    PrefsManager::SetCurrentLevel(9); // a trolley level has no machine to unlock
    screen()->UnlockTractorMachine(1);
    EXPECT_TRUE(Shown("NotCashPanel"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100000);
}

TEST_F(DogSelection, TheMachineChoiceSetsItsKeyOnlyWhenTheProMachineIsOwned) {
    OpenTractorChoice(7); // the harvest level skips the tractor choice
    EXPECT_TRUE(Shown("MachineChoicePanel"));
    // Called directly, because the pro machine's button stays hidden until the machine is owned.
    screen()->SelectedProMachine();
    EXPECT_EQ(PrefsManager::GetHarvestorPro(), 0) << "not owned: the choice key is left as it was";
    EXPECT_TRUE(Shown("LoadingPanel"));
    PrefsManager::SetHarvestor(1);
    screen()->SelectedProMachine();
    EXPECT_EQ(PrefsManager::GetHarvestorPro(), 1);
    // Choosing the simple machine writes 0 over the earlier choice and leaves ownership alone.
    ASSERT_TRUE(Press("SimpleMachineButton"));
    EXPECT_EQ(PrefsManager::GetHarvestorPro(), 0);
    StepSeconds(10.5f);
    EXPECT_EQ(engine->activeSceneIndex(), kGameplaySceneIndex);
}

TEST_F(DogSelection, BackFromACompletedLevelLandsOnTheLevelList) {
    // A static flag, so it outlives scenes. It must be set before OpenMenu, which reads it to
    // choose the first screen, and LoadGamePlay at the end clears it.
    LevelCompleteScript::PanelDecider = true;
    PrefsManager::SetLevelLocking(2);
    PrefsManager::SetCurrentLevel(2);
    OpenMenu();
    EXPECT_FALSE(Shown("MainMenuCanvas"));
    EXPECT_TRUE(Shown("LevelSelectionCanvas"));
    EXPECT_FALSE(Named("TractorChoicePanel")->activeSelf());
    EXPECT_TRUE(Shown("WheatLevels"));
    screen()->LoadGamePlay();
    EXPECT_FALSE(LevelCompleteScript::PanelDecider);
}

TEST_F(DogSelection, TheVehicleBrowserMovesBetweenItsTwoEntries) {
    OpenMenu();
    Press("AcceptPolicyButton");
    ASSERT_TRUE(Press("GarageButton"));
    EXPECT_TRUE(Shown("GarageVehicle0"));
    EXPECT_FALSE(Shown("GaragePrevButton"));
    int clicks = Clicks();
    // Called directly, since the button for it is hidden at the first entry; the same goes for
    // next at the last entry.
    screen()->OnBackPressed();
    EXPECT_EQ(Clicks(), clicks + 1) << "at entry 0 back only clicks";
    EXPECT_EQ(screen()->selectedDogValue, 0);

    ASSERT_TRUE(Press("GarageNextButton"));
    EXPECT_EQ(screen()->selectedDogValue, 1);
    EXPECT_TRUE(Shown("GarageVehicle1"));
    EXPECT_FALSE(Shown("GarageVehicle0"));
    EXPECT_TRUE(Shown("GarageLock"));
    EXPECT_FALSE(Shown("GaragePlayButton"));
    EXPECT_FALSE(Shown("GarageNextButton"));
    EXPECT_TRUE(Shown("GaragePrevButton"));
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
    clicks = Clicks();
    screen()->OnNextPressed();
    EXPECT_EQ(Clicks(), clicks + 1) << "at entry 1 next only clicks";
    EXPECT_EQ(screen()->selectedDogValue, 1);

    PrefsManager::SetCoinsValue(Economy::kProTractor);
    ASSERT_TRUE(Press("UnlockVehicleButton"));
    EXPECT_EQ(PrefsManager::GetPlayerOneState(), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_FALSE(Named("GarageEntry1")->transform().GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Shown("GarageLock"));
    EXPECT_TRUE(Shown("GaragePlayButton"));
    // The coin label is refreshed by the purchase itself, without reopening the garage.
    EXPECT_EQ(TextOf("GarageCoins"), "0");

    ASSERT_TRUE(Press("GaragePrevButton"));
    EXPECT_EQ(screen()->selectedDogValue, 0);
    EXPECT_TRUE(Shown("GarageNextButton"));
    EXPECT_FALSE(Shown("GaragePrevButton"));
    ASSERT_TRUE(Press("GaragePlayButton"));
    EXPECT_FALSE(Shown("GarageCanvas"));
    EXPECT_TRUE(Shown("LevelSelectionCanvas"));
}

TEST_F(DogSelection, PickingALevelSavesItAndMarksOnlyItsButton) {
    PrefsManager::SetLevelLocking(5);
    PrefsManager::SetPrivacyPolicy(1);
    OpenMenu();
    Press("PlayButton");
    Press("WheatButton");
    EXPECT_FALSE(Shown("LevelStartButton"));
    // Two picks in a row, so the mark on level 4 must be cleared when level 2 gets its own.
    ASSERT_TRUE(Press("Level4Button"));
    ASSERT_TRUE(Press("Level2Button"));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
    EXPECT_TRUE(Shown("LevelStartButton"));
    int marks = 0;
    for (const Ref<SceneObject>& mark : screen()->SelectedLevel) marks += mark->activeSelf() ? 1 : 0;
    EXPECT_EQ(marks, 1);
    // The marks are indexed from 0, so level 2 sits at index 1.
    EXPECT_TRUE(screen()->SelectedLevel[1]->activeSelf());
    EXPECT_FALSE(Press("Level6Button")) << "a locked level cannot be picked";
}

TEST_F(DogSelection, TheVideoRewardPaysFiveHundredWithItsMessage) {
    OpenMenu();
    screen()->GiveVideoReward();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 500);
    // The leading space is part of the message.
    EXPECT_EQ(SuccessText(), " You are rewarded 500 coins.");
    StepSeconds(3.1f);
    EXPECT_FALSE(Shown("SuccessPanel"));
}

} // namespace
} // namespace tf::test
