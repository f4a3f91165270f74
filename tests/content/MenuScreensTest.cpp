// The menu's screens as a player meets them: where each Back lands, what a locked control says when clicked,
// the marks of finished levels, what the garage and the machine offers show once bought, and the quality
// asked for on the command line.
#include "content/Economy.h"
#include "frontend/DogSelectionManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Toast.h"

#include <string>

namespace tf::test {
namespace {

using content::Economy;

class MenuScreens : public MenuSceneFixture {
protected:
    // The number is the highest open level: with 4, level 4 is open, level 5 is locked and levels
    // 1 to 3 count as finished. Both settings are stored before the menu opens, so its first view
    // already shows them.
    void OpenHome(int unlocked) {
        PrefsManager::SetLevelLocking(unlocked);
        PrefsManager::SetPrivacyPolicy(1);
        OpenMenu();
    }
    // Clicks the lock overlay laid over a locked control and returns the message it put up.
    std::string ClickLock(const std::string& control, int lockChild) {
        // The lock is found by its position among the control's children: 0 on the crop buttons, 2
        // on the level buttons and the pro tractor offer. Reordering those children in the scene
        // breaks the callers.
        SceneObject* lock = Named(control)->transform().GetChild(lockChild)->gameObject();
        // The bracketed results are no real messages, so a failed comparison tells at which step
        // the click stopped.
        if (!lock->activeInHierarchy()) return "<lock hidden>";
        auto* button = lock->GetComponent<ui::Button>();
        if (!button || !button->Press()) return "<lock takes no click>";
        const auto& toast = ui::Toast::Of(*engine).current();
        return toast ? toast->text : "<no message>";
    }
    // On a level button child 1 marks the pick and child 3 marks a finished level. The child must
    // also have all its ancestors active, so the screen holding it has to be open.
    bool ChildShown(const std::string& name, int child) {
        return Named(name)->transform().GetChild(child)->gameObject()->activeInHierarchy();
    }
};

TEST_F(MenuScreens, BackFromTheTractorOrMachineChoiceLandsOnTheSameCropsListWithThePickKept) {
    struct Case {
        const char* crop;
        const char* list;
        int level;
        const char* back;
    };
    const Case cases[] = {
        {"WheatButton", "WheatLevels", 3, "TractorBackButton"},
        {"CornButton", "CornLevels", 15, "MachineBackButton"}, // the robot level has no tractor choice
        {"CottonButton", "CottonLevels", 22, "TractorBackButton"},
    };
    // With 30 all three crops and the levels picked below are open, so no lock stands in the way.
    OpenHome(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(Press("PlayButton"));
        ASSERT_TRUE(Press(c.crop));
        ASSERT_TRUE(Press("Level" + std::to_string(c.level) + "Button"));
        ASSERT_TRUE(Press("LevelStartButton"));
        ASSERT_TRUE(Shown("TractorSelectionCanvas"));
        ASSERT_TRUE(Press(c.back));
        // The whole selection canvas has to go, and the list has to return without the mode choice
        // showing too.
        EXPECT_FALSE(Shown("TractorSelectionCanvas"));
        EXPECT_TRUE(Shown(c.list));
        EXPECT_FALSE(Shown("ModesPanel"));
        EXPECT_TRUE(ChildShown("Level" + std::to_string(c.level) + "Button", 1)) << "the pick stays marked";
        EXPECT_TRUE(Shown("LevelStartButton"));
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.level);
        // The way back is walked to the main menu, since the next case starts with its play
        // button.
        ASSERT_TRUE(Press("LevelsBackButton"));
        EXPECT_TRUE(Shown("ModesPanel")) << "a list goes back to the mode choice";
        ASSERT_TRUE(Press("ModesBackButton"));
        ASSERT_FALSE(Shown("LevelSelectionCanvas"));
    }

    // On a tractor level the machine choice goes back to the tractor choice.
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("WheatButton"));
    ASSERT_TRUE(Press("Level2Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    ASSERT_TRUE(Press("StandardTractorButton"));
    ASSERT_TRUE(Shown("MachineChoicePanel"));
    // The same button led level 15 straight to its list. Here a tractor was chosen first, so it
    // goes back one step only.
    ASSERT_TRUE(Press("MachineBackButton"));
    EXPECT_TRUE(Shown("TractorChoicePanel"));
    EXPECT_FALSE(Shown("MachineChoicePanel"));
}

TEST_F(MenuScreens, BackFromTheGarageLandsOnTheMainMenu) {
    OpenHome(1);
    ASSERT_TRUE(Press("GarageButton"));
    ASSERT_TRUE(Shown("GarageCanvas"));
    // Counted before the press, so the check below finds both a silent Back and one that counts
    // twice.
    const int clicks = Clicks();
    ASSERT_TRUE(Press("GarageBackButton"));
    EXPECT_FALSE(Shown("GarageCanvas"));
    EXPECT_FALSE(Shown("LevelSelectionCanvas"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(MenuScreens, LockedControlsSayWhatOpensThem) {
    // With 4 open, Corn and Cotton are both locked. Their messages name the last level of the crop
    // before, 10 and 20, and not the level the player has reached.
    OpenHome(4);
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_EQ(ClickLock("CornButton", 0), "Finish level 10 to open Corn");
    EXPECT_EQ(ClickLock("CottonButton", 0), "Finish level 20 to open Cotton");
    ASSERT_TRUE(Press("WheatButton"));
    EXPECT_EQ(ClickLock("Level5Button", 2), "Finish level 4 to open level 5");
    EXPECT_EQ(ClickLock("Level4Button", 2), "<lock hidden>") << "an open level has no lock";
    // The button under the lock must refuse the press itself; the cover lying over it is not
    // enough.
    EXPECT_FALSE(Press("Level5Button")) << "the message does not open the level";
    EXPECT_NE(PrefsManager::GetCurrentLevel(), 5);

    ASSERT_TRUE(Press("Level4Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    EXPECT_EQ(ClickLock("ProTractorOffer", 2),
              "Unlock the Pro Tractor for " + std::to_string(Economy::kProTractor) + " coins");
    EXPECT_TRUE(Shown("TractorChoicePanel")) << "the message leaves the screen as it was";

    // Opened modes lose their lock.
    Relaunch({});
    // Cotton's lock asks for level 20 to be finished, so 21 is the first value at which both crops
    // are open. The relaunch before it starts the menu afresh.
    OpenHome(21);
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_EQ(ClickLock("CornButton", 0), "<lock hidden>");
    EXPECT_EQ(ClickLock("CottonButton", 0), "<lock hidden>");
}

TEST_F(MenuScreens, FinishedLevelsCarryAMark) {
    // With 13 open, levels 1 to 12 are finished: all ten wheat levels carry the mark, while in the
    // corn list only 11 and 12 do.
    OpenHome(13);
    for (const char* crop : {"WheatButton", "CornButton"}) {
        ASSERT_TRUE(Press("PlayButton"));
        ASSERT_TRUE(Press(crop));
        // Each list holds ten levels; the crop's first letter tells whether they start at 1 or at
        // 11.
        const int first = crop[0] == 'W' ? 1 : 11;
        for (int level = first; level < first + 10; ++level)
            EXPECT_EQ(ChildShown("Level" + std::to_string(level) + "Button", 3), level < 13) << "level " << level;
        EXPECT_EQ(TextOf("Completed"), "Done");
        // Two steps back reach the main menu, where the next crop starts again from the play
        // button.
        ASSERT_TRUE(Press("LevelsBackButton"));
        ASSERT_TRUE(Press("ModesBackButton"));
    }
}

TEST_F(MenuScreens, TheGarageColourButtonsShowTheirTractorAndABoughtOneIsNeverOfferedAgain) {
    OpenHome(1);
    ASSERT_TRUE(Press("GarageButton"));
    EXPECT_FALSE(Shown("UnlockVehicleButton")) << "the yellow tractor is owned from the start";
    ASSERT_TRUE(Press("GarageEntry1"));
    EXPECT_TRUE(Shown("GarageVehicle1"));
    EXPECT_FALSE(Shown("GarageVehicle0"));
    EXPECT_TRUE(Shown("UnlockVehicleButton"));
    // The arrows do not wrap around: the last tractor offers only the previous one, and the first,
    // checked below, only the next.
    EXPECT_TRUE(Shown("GaragePrevButton"));
    EXPECT_FALSE(Shown("GarageNextButton"));
    ASSERT_TRUE(Press("GarageEntry0"));
    EXPECT_TRUE(Shown("GarageVehicle0"));
    EXPECT_FALSE(Shown("GarageVehicle1"));
    EXPECT_TRUE(Shown("GarageNextButton"));

    ASSERT_TRUE(Press("GarageEntry1"));
    // Ten coins above the price remain after the purchase. That is too little for a second one, so
    // a repeated charge would show either in the balance or as the not-enough-coins panel.
    PrefsManager::SetCoinsValue(Economy::kProTractor + 10);
    ASSERT_TRUE(Press("UnlockVehicleButton"));
    EXPECT_FALSE(Shown("UnlockVehicleButton"));
    EXPECT_TRUE(Shown("GaragePlayButton"));
    // Even called again (a second click in the same frame), nothing is charged and no not-enough-coins shows.
    DogSelectionManager::instance->UnlockDog(Economy::kProTractor);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 10);
    EXPECT_FALSE(Shown("NotCashPanel"));

    // The menu is opened again without a relaunch, to see that ownership outlasts the screen it
    // was bought on.
    OpenMenu();
    ASSERT_TRUE(Press("GarageButton"));
    ASSERT_TRUE(Press("GarageEntry1"));
    EXPECT_FALSE(Shown("UnlockVehicleButton")) << "owned after a new visit too";
    EXPECT_FALSE(ChildShown("GarageEntry1", 0));
}

TEST_F(MenuScreens, AnOwnedProMachineShowsOnlyItsChoiceOnLaterVisits) {
    OpenHome(30);
    // Exactly the price: the purchase must go through and leave 0, and the second call below could
    // not be paid for if it tried to charge.
    PrefsManager::SetCoinsValue(Economy::kProPlanner);
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("WheatButton"));
    ASSERT_TRUE(Press("Level1Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    ASSERT_TRUE(Press("StandardTractorButton"));
    ASSERT_TRUE(Press("UnlockMachineButton"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    // Called directly, because the unlock button may no longer take a press once the machine is
    // owned.
    DogSelectionManager::instance->UnlockTractorMachine(Economy::kProPlanner);
    EXPECT_FALSE(Shown("NotCashPanel")) << "no not-enough-coins for a machine already bought";

    OpenMenu();
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("CornButton"));
    ASSERT_TRUE(Press("Level11Button")); // the sister level shares the planner
    ASSERT_TRUE(Press("LevelStartButton"));
    ASSERT_TRUE(Press("StandardTractorButton"));
    EXPECT_TRUE(Shown("ProMachineButton"));
    EXPECT_FALSE(Shown("UnlockMachineButton"));
    EXPECT_FALSE(Shown("ProMachinePrice"));
}

TEST_F(MenuScreens, TheProTractorPriceIsClearOfEveryButton) {
    OpenHome(1);
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("WheatButton"));
    ASSERT_TRUE(Press("Level1Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    const ui::Rect price = Named("ProTractorPrice")->GetComponent<ui::Widget>()->ScreenRect();
    for (const char* button : {"UnlockProTractorButton", "ProTractorButton", "StandardTractorButton"}) {
        const ui::Rect r = Named(button)->GetComponent<ui::Widget>()->ScreenRect();
        // Two rectangles are apart when one lies wholly to the left, right, above or below the
        // other. Edges that touch count as apart.
        const bool apart = price.x + price.width <= r.x || r.x + r.width <= price.x || price.y + price.height <= r.y ||
                           r.y + r.height <= price.y;
        EXPECT_TRUE(apart) << button;
    }
}

TEST_F(MenuScreens, EveryNumberOnTheFreeCoinsPanelHasALabelBesideIt) {
    OpenHome(1);
    PrefsManager::SetCoinsValue(120);
    ASSERT_TRUE(Press("StoreButton"));
    Step();
    // Only bare digits count as a number. A text with a sign, a letter or a space counts as a
    // label, and an empty one as neither.
    const auto isNumber = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    std::vector<ui::Text*> texts;
    for (ui::Text* t : Named("StorePanel")->GetComponentsInChildren<ui::Text>()) texts.push_back(t);
    int numbers = 0;
    for (const ui::Text* number : texts) {
        if (!isNumber(number->text)) continue;
        ++numbers;
        const ui::Rect n = number->ScreenRect();
        bool labelled = false;
        for (const ui::Text* other : texts) {
            if (isNumber(other->text) || other->text.empty()) continue;
            const ui::Rect o = other->ScreenRect();
            // Two texts share a row when their vertical spans overlap at all, so different font
            // sizes do not matter.
            const bool sameRow = o.y < n.y + n.height && n.y < o.y + o.height;
            // The label may run one unit into the number and must end less than 20 units before
            // it. For a number at x = 100, a label ending at 85 leaves a gap of 15 and passes; one
            // ending at 78 leaves 22 and does not.
            const bool leftOf = sameRow && o.x + o.width <= n.x + 1.f && n.x - (o.x + o.width) < 20.f;
            const bool columnOverlap = o.x < n.x + n.width && n.x < o.x + o.width;
            // The same tolerance and gap, measured downwards from the number's lower edge, for a
            // label whose horizontal span overlaps the number's.
            const bool below = columnOverlap && o.y >= n.y + n.height - 1.f && o.y - (n.y + n.height) < 20.f;
            labelled = labelled || leftOf || below;
        }
        EXPECT_TRUE(labelled) << number->gameObject()->name << " shows " << number->text << " without a label";
    }
    // Without a least count the loop above would pass on a panel with no numbers at all.
    EXPECT_GE(numbers, 2) << "the balance and the offers' coins are numbers";
    EXPECT_EQ(TextOf("StoreCoins"), "120");
    EXPECT_EQ(TextOf("StoreCash"), "120") << "a labelled balance shows the balance from the start";
}

TEST_F(MenuScreens, TheCommandLineQualityWinsForTheRunWithoutBeingSaved) {
    // The saved quality differs from the one for the run, so the checks can tell which of the two
    // is in force.
    PrefsManager::SetGameQuality(1);
    // A static value, set before the menu opens because the menu applies the quality as it starts.
    MainMenuManager::qualityForRun = 3;
    OpenHome(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(PrefsManager::GetGameQuality(), 1);
    const auto mark = [&](const char* button) {
        return Named(button)->transform().Find("Mark")->gameObject()->activeSelf();
    };
    // The mark follows the quality in force, 3, and not the saved 1.
    EXPECT_TRUE(mark("MediumQualityButton"));
    EXPECT_FALSE(mark("LowQualityButton"));

    OpenMenu(); // back from a level: still the run's quality
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);

    // A choice made in the settings is the player's: applied and saved, for the rest of the run too.
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("HighQualityButton"));
    EXPECT_EQ(PrefsManager::GetGameQuality(), 6);
    // Opening the menu again must not bring back the 3 from the command line, now that the player
    // has chosen.
    OpenMenu();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
}

} // namespace
} // namespace tf::test
