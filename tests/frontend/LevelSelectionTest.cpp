// Mode choice and level lists on the game's menu scene: the locks of the coin variant, the crop modes and
// the level buttons, the return after a completed level, the tractor-choice shortcut, and the terrain skin.
#include "frontend/LevelDecider.h"
#include "frontend/LevelSelecionHandler.h"
#include "frontend/LevelSelectionManager.h"
#include "frontend/MenuSceneFixture.h"
#include "frontend/TextureManger.h"
#include "mission/LevelCompleteScript.h"
#include "platform/render/Texture2D.h"

#include <memory>

namespace tf::test {
namespace {

// Opens the menu with a chosen unlock value and checks which panels, locks and level buttons
// result, then follows the presses into the saved mode, level and vehicle. The unlock value, the
// current level and the return flag must be saved before the menu opens, because the screen takes
// its state from them. A second fixture, without the menu scene, builds terrain objects by hand
// and checks which ground, textures and tiling a crop and level get. There the work happens when
// the skin's object is activated, so its fields are filled first.
class LevelSelection : public MenuSceneFixture {
protected:
    // The menu with the level screen open on its mode choice.
    void OpenModes(int unlocked) {
        // Each call saves the value and opens the menu again, so a test can go through several
        // unlock values in a row.
        PrefsManager::SetLevelLocking(unlocked);
        PrefsManager::SetPrivacyPolicy(1);
        OpenMenu();
        ASSERT_TRUE(Press("PlayButton"));
        ASSERT_TRUE(Shown("ModesPanel"));
    }
    // On the crop buttons the lock is child 0; on the level buttons it is child 2.
    bool LockShown(const char* button) { return Named(button)->transform().GetChild(0)->gameObject()->activeSelf(); }
};

TEST_F(LevelSelection, TheCoinVariantOfFreeDriveOpensAboveLevelThree) {
    // Three unlocked levels are refused here and four are accepted below, which sets the limit at
    // more than 3.
    OpenModes(3);
    ASSERT_TRUE(Press("FreeCoinsButton"));
    EXPECT_TRUE(Shown("CoinModeLocked"));
    EXPECT_TRUE(Shown("ModesPanel"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    // Asks for the key itself, because reading the mode could return a default and hide the
    // difference.
    EXPECT_FALSE(engine->store().HasKey("Mode")) << "nothing is saved";
    ASSERT_TRUE(Press("CoinModeLockedOkButton"));
    EXPECT_FALSE(Shown("CoinModeLocked"));

    OpenModes(4);
    // Starts from the other mode, so the "free" read below must have been written by the press.
    PrefsManager::SetGameMode("challange");
    ASSERT_TRUE(Press("FreeCoinsButton"));
    EXPECT_EQ(PrefsManager::GetCoinMode(), 1);
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_FALSE(Shown("ModesPanel"));
    EXPECT_TRUE(Shown("LoadingPanel"));
    StepSeconds(9.9f);
    EXPECT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    StepSeconds(0.5f);
    EXPECT_EQ(engine->activeSceneIndex(), kGameplaySceneIndex);
}

TEST_F(LevelSelection, PlainFreeDriveKeepsTheLevelAndVehicle) {
    // Level 8 and vehicle 1 are chosen so that a reset to first values would show, and coin mode 1
    // so that the press has something to clear.
    PrefsManager::SetCurrentLevel(8);
    PrefsManager::SetSelectedPlayerValue(1);
    PrefsManager::SetCoinMode(1);
    OpenModes(1);
    ASSERT_TRUE(Press("FreeDriveButton"));
    EXPECT_EQ(PrefsManager::GetCoinMode(), 0);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 8);
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
}

TEST_F(LevelSelection, CropModesOpenAboveLevelsTenAndTwenty) {
    struct Case {
        int unlocked;
        bool corn, cotton;
    };
    // The unlock values sit on both sides of each limit: 10 keeps corn shut and 11 opens it, 20
    // keeps cotton shut and 21 opens it.
    for (const Case c : {Case{1, false, false}, Case{10, false, false}, Case{11, true, false}, Case{20, true, false},
                         Case{21, true, true}}) {
        OpenModes(c.unlocked);
        EXPECT_EQ(ButtonOf("CornButton")->interactable, c.corn) << c.unlocked;
        EXPECT_EQ(LockShown("CornButton"), !c.corn) << c.unlocked;
        EXPECT_EQ(ButtonOf("CottonButton")->interactable, c.cotton) << c.unlocked;
        EXPECT_EQ(LockShown("CottonButton"), !c.cotton) << c.unlocked;
        // Pressed last, since a press that succeeds leaves the mode choice. The return value tells
        // whether the button could be pressed.
        EXPECT_EQ(Press("CornButton"), c.corn) << c.unlocked;
    }
}

TEST_F(LevelSelection, AChallengeOpensItsCropsListWithTheUnlockedLevels) {
    OpenModes(7);
    // Counted after the menu is open, so clicks made on the way here are left out.
    const int clicks = Clicks();
    ASSERT_TRUE(Press("WheatButton"));
    EXPECT_EQ(Clicks(), clicks + 2) << "the challenge button clicks, and so does the mode choice";
    // The mode is compared as a string, so this spelling has to match the saved one exactly.
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    EXPECT_FALSE(Shown("ModesPanel"));
    EXPECT_TRUE(Shown("WheatLevels"));
    EXPECT_FALSE(Shown("CornLevels"));
    // The unlock value is inclusive: with 7 saved, level 7 can still be played and level 8 is the
    // first locked one.
    for (int level : {1, 6, 7}) {
        EXPECT_TRUE(ButtonOf("Level" + std::to_string(level) + "Button")->interactable) << level;
        EXPECT_FALSE(
            Named("Level" + std::to_string(level) + "Button")->transform().GetChild(2)->gameObject()->activeSelf());
    }
    EXPECT_FALSE(ButtonOf("Level8Button")->interactable);
    EXPECT_TRUE(Named("Level8Button")->transform().GetChild(2)->gameObject()->activeSelf());
}

TEST_F(LevelSelection, ReturningFromACompletedLevelShowsTheHighestOpenedList) {
    struct Case {
        int unlocked, level;
        bool modes;
        const char* list;
    };
    // The list follows the unlocked value and not the level just played: 25 unlocked with level 4
    // current still gives cotton. The mode choice appears in the two cases where the current level
    // is the first of a crop that has just opened, 11 and 21.
    for (const Case c :
         {Case{2, 2, false, "WheatLevels"}, Case{11, 11, true, "CornLevels"}, Case{25, 4, false, "CottonLevels"},
          Case{21, 21, true, "CottonLevels"}, Case{15, 14, false, "CornLevels"}}) {
        LevelCompleteScript::PanelDecider = true;
        PrefsManager::SetLevelLocking(c.unlocked);
        PrefsManager::SetCurrentLevel(c.level);
        OpenMenu();
        EXPECT_EQ(Shown("ModesPanel"), c.modes) << c.unlocked << "/" << c.level;
        // All three lists are compared, so a second list left on fails as well.
        for (const char* list : {"WheatLevels", "CornLevels", "CottonLevels"})
            EXPECT_EQ(Named(list)->activeSelf(), std::string(list) == c.list)
                << c.unlocked << "/" << c.level << " " << list;
    }
}

TEST_F(LevelSelection, WithOnlyLevelOneUnlockedTheListsStayAsTheyAre) {
    // No unlock value is saved here, so the menu works from its default, and even a return from a
    // level opens no list.
    LevelCompleteScript::PanelDecider = true;
    OpenMenu();
    EXPECT_FALSE(Shown("ModesPanel"));
    for (const char* list : {"WheatLevels", "CornLevels", "CottonLevels"}) EXPECT_FALSE(Shown(list)) << list;
}

TEST_F(LevelSelection, RobotAndHarvestLevelsSkipTheTractorChoice) {
    // Owned before the menu opens. The skip has to choose a tractor for the player, and with this
    // key at 1 it takes the pro one.
    PrefsManager::SetTractor(1);
    OpenModes(30);
    Press("CornButton");
    ASSERT_TRUE(Press("Level15Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
    EXPECT_TRUE(Shown("MachineChoicePanel"));
    EXPECT_FALSE(Shown("TractorChoicePanel"));
    EXPECT_TRUE(Shown("RobotModel"));
    EXPECT_TRUE(Shown("ProTractorModel"));

    // Back lands on the corn list itself, not the mode choice.
    ASSERT_TRUE(Press("MachineBackButton"));
    EXPECT_TRUE(Shown("CornLevels"));
    EXPECT_FALSE(Shown("ModesPanel"));
    // Level 13 in the same visit shows the tractor choice again, so the skip made for level 15
    // must not stick.
    ASSERT_TRUE(Press("Level13Button"));
    ASSERT_TRUE(Press("LevelStartButton"));
    EXPECT_TRUE(Shown("TractorChoicePanel"));
    EXPECT_FALSE(Shown("MachineChoicePanel"));
}

TEST_F(LevelSelection, AnUnknownTractorValueChoosesNothingButStillOpensTheMachines) {
    // Neither 0 nor 1, so no tractor matches. Level 25 is a robot level, which would otherwise
    // choose one automatically.
    PrefsManager::SetTractor(2);
    PrefsManager::SetCurrentLevel(25);
    PrefsManager::SetSelectedPlayerValue(0);
    OpenMenu();
    // Activating the canvas is what starts the skip, with no level press before it.
    Named("TractorSelectionCanvas")->SetActive(true);
    EXPECT_EQ(Clicks(), 0) << "no tractor choice was made";
    EXPECT_TRUE(Shown("MachineChoicePanel"));
    EXPECT_FALSE(Shown("TractorChoicePanel"));
}

TEST_F(LevelSelection, ThePlainLoaderSavesTheLevelAndLoadsGameplayAtOnce) {
    OpenMenu();
    // The component sits on an object of its own, so it must work without the level lists.
    auto* loader = engine->CreateObject("Loader")->AddComponent<LevelSelectionManager>();
    loader->SetLevelValue(17);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 17);
    loader->LoadGamePlay();
    // One step is enough, as this loader has no ten-second wait.
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), kGameplaySceneIndex);
}

class LevelSelectionTerrain : public EngineFixture {
protected:
    // Index i in each vector belongs to crop i. All ground objects start switched off, so any that
    // is on later was switched on by the skin.
    LevelSelectionTerrain() {
        for (int crop = 0; crop < 3; ++crop) {
            LevelTexture set;
            set.rock = std::make_shared<Texture2D>();
            set.path = std::make_shared<Texture2D>();
            set.ParkingPoint = std::make_shared<Texture2D>();
            sets.push_back(set);
            terrain.push_back(engine->CreateObject("Terrain"));
            water.push_back(engine->CreateObject("Water"));
            terrain.back()->SetActive(false);
            water.back()->SetActive(false);
        }
    }
    TextureManger* Skin(int cropMode, int level) {
        PrefsManager::SetLevelMode(cropMode);
        PrefsManager::SetCurrentLevel(level);
        SceneObject* object = engine->CreateObject("TextureManger");
        // Switched off before the component is added, so its startup waits until the textures,
        // materials and ground lists are in place. Activating it earlier would run it on empty
        // fields.
        object->SetActive(false);
        auto* skin = object->AddComponent<TextureManger>();
        skin->Allleveltexture = sets;
        skin->rock = rock;
        skin->rock4 = rock4;
        skin->path3 = path3;
        skin->parkingPoint = parking;
        // This material gets no tiling from the level table, and the test uses it to see that it
        // is left alone.
        skin->wall2 = untouched;
        for (int i = 0; i < 3; ++i) {
            skin->Terrian1.push_back(terrain[i]);
            skin->WaterLevel.push_back(water[i]);
        }
        object->SetActive(true);
        return skin;
    }

    std::vector<LevelTexture> sets;
    std::vector<SceneObject*> terrain, water;
    std::shared_ptr<Material> rock = std::make_shared<Material>(), rock4 = std::make_shared<Material>(),
                              path3 = std::make_shared<Material>(), parking = std::make_shared<Material>(),
                              untouched = std::make_shared<Material>();
};

TEST_F(LevelSelectionTerrain, TheCornCropOnLevelFourteenUsesItsWaterTerrainAndDenseRock) {
    // Crop 1 selects index 1 in the texture sets and ground lists, and level 14 takes the water
    // object in place of the terrain.
    Skin(1, 14);
    EXPECT_TRUE(water[1]->activeSelf());
    EXPECT_FALSE(terrain[1]->activeSelf());
    EXPECT_EQ(rock->mainTexture(), sets[1].rock);
    EXPECT_EQ(path3->mainTexture(), sets[1].path);
    EXPECT_EQ(parking->mainTexture(), sets[1].ParkingPoint);
    // The rock tiles 10 by 10 on this level and 5 by 5 on level 4, so tiling depends on the level
    // as well as on the material.
    EXPECT_EQ(rock->mainTextureScale(), Vector2(10.f, 10.f));
    EXPECT_EQ(rock4->mainTextureScale(), Vector2(5.f, 5.f));
    EXPECT_EQ(parking->mainTextureScale(), Vector2(10.f, 10.f));
    EXPECT_EQ(untouched->mainTextureScale(), Vector2(1.f, 1.f)) << "materials outside the table keep their tiling";
}

TEST_F(LevelSelectionTerrain, WheatFieldLevelsUseTheFirstTerrain) {
    Skin(0, 4);
    EXPECT_TRUE(terrain[0]->activeSelf());
    EXPECT_FALSE(water[0]->activeSelf());
    EXPECT_EQ(rock->mainTextureScale(), Vector2(5.f, 5.f));
    EXPECT_EQ(rock->mainTexture(), sets[0].rock);
}

TEST_F(LevelSelectionTerrain, ACropModeWithoutATextureSetChangesNothing) {
    // Crop 5 lies beyond the three sets, so the skin must stop before indexing them; the rock
    // keeps its null texture.
    Skin(5, 4);
    EXPECT_EQ(rock->mainTexture(), nullptr);
    for (SceneObject* o : terrain) EXPECT_FALSE(o->activeSelf());
}

} // namespace
} // namespace tf::test
