/*
 * Presses the buttons of the two ad test scenes by name and checks which panels are active and
 * which scene follows. The fixture starts the ad services first and then loads the first test
 * scene, so most tests begin on its main menu panel. Two tests relaunch the engine instead and
 * register the scenes again, to see a test scene started without that preparation. Panel changes
 * show right after a press, while scene changes need a Step before they can be checked.
 */
#include "AdsFixture.h"
#include "ads/AdsIds_Qor.h"
#include "ads/AdsTest_Qor.h"
#include "ads/Native_AdsController.h"
#include "content/AdTestScenes.h"
#include "content/GameScenes.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PressButton.h"

namespace tf::test {
namespace {

constexpr int kMenuScene = 1;

class AdsTestScenes : public AdsFixture {
protected:
    AdsTestScenes() {
        // A stand-alone menu with one object is enough here: the way back from the second test
        // scene ends at this index.
        engine->scenes().Register(kMenuScene, "menu", [](Engine& e) { e.CreateObject("MenuRoot"); });
        content::RegisterAdTestScenes(engine->scenes());
        StartServices(); // kept, so the scene does not make its own
        engine->LoadScene(content::kAdsTestScene);
        Step();
    }
    bool Press(std::string_view name) { return ui::PressButton(*engine, name); }
    // A missing object and an inactive one both give false, so a misspelt name would satisfy
    // EXPECT_FALSE. The tests therefore also expect the same panels to be active at some point.
    bool Active(std::string_view name) {
        SceneObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(AdsTestScenes, StartedAloneATestSceneBringsTheAdServices) {
    // The constructor has already started the services and loaded the scene; after the relaunch,
    // whatever is found below was brought by the scene itself.
    Relaunch();
    SetReachable(false); // no probe of the configured address
    content::RegisterAdTestScenes(engine->scenes());
    engine->LoadScene(content::kAdsTestScene);
    Step();
    EXPECT_NE(engine->FindObjectOfType<AdsIds_Qor>(), nullptr);
    EXPECT_NE(CheckInternetPing_Qor::_instance.get(), nullptr);
}

TEST_F(AdsTestScenes, TheFirstSceneSwitchesItsPanelsAndOpensTheGamePlayTestScene) {
    // One instance, not two: the scene found the services started by the constructor and added
    // none.
    EXPECT_EQ(engine->FindObjectsOfType<AdsIds_Qor>().size(), 1u);
    EXPECT_TRUE(Active("MainMenuPannel"));
    EXPECT_FALSE(Active("SelectionPannel"));
    ASSERT_TRUE(Press("BtnSelection"));
    EXPECT_FALSE(Active("MainMenuPannel"));
    EXPECT_TRUE(Active("SelectionPannel"));
    EXPECT_EQ(AdsIds_Qor::adsCount, 2) << "the main menu's placement counted at the start, the selection's now";
    ASSERT_TRUE(Press("BtnMainMenu"));
    EXPECT_TRUE(Active("MainMenuPannel"));
    ASSERT_TRUE(Press("BtnGamePlay"));
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), content::kGamePlayTestScene);
}

TEST_F(AdsTestScenes, AmongTheGamesOwnScenesTheGamePlayButtonOpensTheTestScene) {
    Relaunch();
    SetReachable(false);
    // Registers the whole game's scenes in place of the two test scenes alone, so the button's
    // target index is checked where other scenes are registered as well.
    content::RegisterGameScenes(engine->scenes());
    engine->LoadScene(content::kAdsTestScene);
    Step();
    ASSERT_TRUE(Press("BtnGamePlay"));
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), content::kGamePlayTestScene);
    EXPECT_TRUE(Active("GameOn"));
    EXPECT_TRUE(Active("btnPause"));
}

TEST_F(AdsTestScenes, TheSecondSceneShowsItsPanelsOverTheGameAndGoesBack) {
    engine->LoadScene(AdsTest_Qor::kGamePlayScene);
    Step();
    EXPECT_TRUE(Active("GameOn"));
    ASSERT_TRUE(Press("btnPause"));
    EXPECT_TRUE(Active("PausePannel"));
    EXPECT_FALSE(Active("GameOn"));
    ASSERT_TRUE(Press("btnBack"));
    EXPECT_FALSE(Active("PausePannel"));
    EXPECT_TRUE(Active("GameOn"));

    ASSERT_TRUE(Press("btnGameOver"));
    EXPECT_TRUE(Active("GameOverPannel"));
    EXPECT_EQ(engine->store().GetInt("AdsShow", 0), 1) << "the game-over panel is a game-end placement";
    ASSERT_TRUE(Press("btnBackMainMenu"));
    // The panel closes within the press itself, before the Step that carries out the scene change.
    EXPECT_FALSE(Active("GameOverPannel"));
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), kMenuScene);
}

TEST_F(AdsTestScenes, TheAdLoadingCoverRemovesItselfAFewTenthsAfterItIsShown) {
    engine->LoadScene(AdsTest_Qor::kGamePlayScene);
    Step();
    ASSERT_TRUE(Press("btnGameSuccess"));
    ASSERT_TRUE(Active("AdsLoadPannel"));
    // The cover's time ends between the two checks: it is still up after 0.26 seconds and gone
    // after 0.26 + 0.06 = 0.32. The success panel under it stays.
    StepSeconds(0.26f);
    EXPECT_TRUE(Active("AdsLoadPannel"));
    StepSeconds(0.06f);
    EXPECT_FALSE(Active("AdsLoadPannel"));
    EXPECT_TRUE(Active("GameSuccessPannel"));
}

TEST_F(AdsTestScenes, TheCallsPanelRequestsANativeAd) {
    auto* native = engine->FindObjectOfType<Native_AdsController>();
    ASSERT_NE(native, nullptr);
    // Lets requests from the scene's start finish first, so that Progress after the press comes
    // from the press.
    LetLoadsFinish();
    ASSERT_TRUE(Press("NativeAdsCallButton"));
    EXPECT_EQ(native->adStatus, AdStatus::Progress);
    LetLoadsFinish();
    EXPECT_TRUE(Active("NativeAdPanel"));
}

} // namespace
} // namespace tf::test
