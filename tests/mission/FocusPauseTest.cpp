// Switching away from the game's window mid-drive: the pause menu opens, as after the pause button, and the
// game stays paused until the player resumes; menus and the level's dialogs are left alone.
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "mission/UIManagerObject.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/HouseAdOverlay.h"
#include "platform/engine/Time.h"
#include "platform/input/GamepadModule.h"
#include "platform/net/NetModule.h"
#include "platform/ui/PressButton.h"

namespace tf::test {
namespace {

constexpr const char* kPausedLine = "Paused: the window lost the focus";

class FocusPauseTest : public EngineFixture {
protected:
    FocusPauseTest() {
        content::RegisterGameScenes(engine->scenes());
        NetModule::Of(*engine).reachable = false;
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetGameMode("challange");
    }
    void StartLevel() {
        engine->LoadScene(2);
        Step(2);
        hud = engine->FindObjectOfType<UIManagerObject>();
        ASSERT_NE(hud, nullptr);
    }
    // From the statement panel to driving, with the drive controls shown.
    void Drive() {
        SkipFlyBy();
        ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kContinue));
        for (int frame = 0; frame < 600 && !engine->Find(content::HudButtons::kPause); ++frame) Step();
        ASSERT_NE(engine->Find(content::HudButtons::kPause), nullptr) << "the pause button never showed";
    }
    // The window loses the focus for a frame, then gets it back; the game settles for a few frames.
    void SwitchAway() {
        InputModule& input = *engine->GetModule<InputModule>();
        input.SetFocus(false);
        Step();
        input.SetFocus(true);
        Step(10);
    }
    bool Paused() const { return hud->pauseMenu->activeSelf() && Time::timeScale() == 0.f; }

    UIManagerObject* hud = nullptr;
};

TEST_F(FocusPauseTest, LosingTheFocusWhileDrivingOpensThePauseMenuUntilResumed) {
    StartLevel();
    Drive();
    SwitchAway();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Log::Count(kPausedLine), 1);
    // Coming back leaves it paused; switching away again while paused does nothing more.
    SwitchAway();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Log::Count(kPausedLine), 1);
    ASSERT_TRUE(ui::PressButton(*engine, content::HudButtons::kResume));
    Step(10);
    EXPECT_FALSE(hud->pauseMenu->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    SwitchAway();
    EXPECT_TRUE(Paused()) << "each time the player switches away";
}

// A scripted run stands in for a player who stays at the window: another window taking the focus is no pause.
TEST_F(FocusPauseTest, AScriptedRunKeepsTheFocusWhateverTheWindowSystemSays) {
    StartLevel();
    Drive();
    engine->GetModule<InputModule>()->KeepFocus();
    SwitchAway();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(engine->GetModule<InputModule>()->hasFocus());
    EXPECT_EQ(Log::Count(kPausedLine), 0);
}

TEST_F(FocusPauseTest, MenusAndTheLevelsOpeningPanelAreLeftAlone) {
    engine->LoadScene(1);
    Step(2);
    SwitchAway();
    EXPECT_EQ(Time::timeScale(), 1.f);
    StartLevel();
    SwitchAway(); // the level's statement is showing
    EXPECT_FALSE(hud->pauseMenu->activeSelf());
    EXPECT_EQ(Log::Count(kPausedLine), 0);
}

// Escape and P pause while driving and resume from the pause menu, as the pause and resume buttons would;
// the game pad's Start arrives as Escape. On the level's statement the keys do nothing.
TEST_F(FocusPauseTest, EscapeAndPPauseWhileDrivingAndResumeFromThePauseMenu) {
    GamepadModule& pad = engine->AddModule<GamepadModule>(*engine);
    StartLevel();
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(hud->pauseMenu->activeSelf()) << "the statement is showing";
    Drive();
    for (KeyCode pauseKey : {KeyCode::Escape, KeyCode::P}) {
        for (KeyCode resumeKey : {KeyCode::Escape, KeyCode::P}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(pauseKey)) + "/" +
                         std::to_string(static_cast<int>(resumeKey)));
            TapKey(pauseKey);
            Step(10);
            EXPECT_TRUE(Paused());
            TapKey(resumeKey);
            Step(10);
            EXPECT_FALSE(hud->pauseMenu->activeSelf());
            EXPECT_EQ(Time::timeScale(), 1.f);
            EXPECT_NE(engine->Find(content::HudButtons::kPause), nullptr) << "driving again";
        }
    }
    pad.PressStart();
    Step(10);
    EXPECT_TRUE(Paused()) << "the pad's Start";
}

TEST_F(FocusPauseTest, EscapeOnAHouseAdOverThePauseMenuClosesOnlyTheAd) {
    StartLevel();
    Drive();
    TapKey(KeyCode::Escape);
    Step(10);
    ASSERT_TRUE(Paused());
    HouseAd ad;
    ad.kind = HouseAdKind::Interstitial;
    ASSERT_TRUE(AdSdk::Of(*engine).overlay().Show(std::move(ad)));
    TapKey(KeyCode::Escape);
    Step(10);
    EXPECT_FALSE(AdSdk::Of(*engine).overlay().showing());
    EXPECT_TRUE(Paused()) << "the key closed the ad and left the pause menu up";
    TapKey(KeyCode::Escape);
    Step(10);
    EXPECT_FALSE(hud->pauseMenu->activeSelf());
}

} // namespace
} // namespace tf::test
