/*
 * Drives the gameplay HUD through whole scenes and checks its panels, texts, sounds, volume and
 * saved values. A test sets preferences first, calls StartGameplay, and usually calls Continue,
 * because the statement panel holds the time scale at 0 and delayed endings count game time. It
 * then makes a request or presses a button, steps the engine and reads the result. Time scale,
 * preferences and static flags are shared with the game code, so the order of these calls matters.
 */
#include "mission/UIManagerObject.h"

#include "MissionFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/NetModule.h"

#include <algorithm>

namespace tf::test {
namespace {

class UIManagerObjectTest : public MissionFixture {};

TEST_F(UIManagerObjectTest, StatementPanelFreezesGameTimeUntilContinue) {
    // Saved before the scene starts, because the HUD applies the stored volume on starting.
    PrefsManager::SetSound(0.7f);
    StartGameplay(1);

    EXPECT_EQ(UIManagerObject::instance.get(), g.hud);
    EXPECT_EQ(bannerRequests, 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
    EXPECT_FLOAT_EQ(g.workingFiller->fillAmount(), 1.f);
    EXPECT_TRUE(g.objectivePanel->activeSelf());
    EXPECT_EQ(g.objectiveText->text, "Pick Up The Tractor And Attach Planning Machine To Plane The Cultivated Ground.");
    EXPECT_FALSE(g.driveControls->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);

    const double frozenAt = Time::time();
    // Steps still run while the scale is 0, but the game clock must not move at all.
    Step(50);
    EXPECT_DOUBLE_EQ(Time::time(), frozenAt);

    Continue();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(g.objectivePanel->activeSelf());
    EXPECT_TRUE(g.driveControls->activeSelf());
    EXPECT_FALSE(g.skipButton->activeSelf());
}

TEST_F(UIManagerObjectTest, StatementOfEachKindOfLevelAndOfFreeMode) {
    // Among the challenge rows the last digit goes with the kind of work and the tens with the
    // crop: 3, 13 and 23 all seed, with wheat, corn and cotton in turn. Free mode has a sentence
    // of its own. The comparison is exact, so spelling and the leading space of the free text
    // count.
    const struct {
        int level;
        const char* mode;
        const char* statement;
    } cases[] = {
        {3, "challange", "Pick Up The Tractor And Attach Seeding Machine And Disseminate Wheat Seeds In Fields."},
        {13, "challange", "Pick Up The Tractor And Attach Seeding Machine And Disseminate Corn Seeds In Fields."},
        {23, "challange", "Pick Up The Tractor And Attach Seeding Machine And Disseminate Cotton Seeds In Fields."},
        {12, "challange", "Pick Up The Tractor And Attach Plowing Machine To Plowing The Plane Ground."},
        {24, "challange", "Pick Up The Tractor And Attach Water Tank And Give Water To The Field."},
        {15, "challange", "Fly And Spray To The Fields."},
        {6, "challange", "Pick Up The Tractor And Refill The Feul."},
        {26, "challange", "Pick Up The Tractor And Refill The Fuel."},
        {17, "challange", "Its Time To Cut Down The Ready Field."},
        {28, "challange", "Pick Up The Tractor And Attach Trolly And Collect The Ready Field."},
        {9, "challange", "Pick Up The Tractor And Attach Trolly And Sell Out The Wheat."},
        {19, "challange", "Pick Up The Tractor And Attach Trolly And Sell Out The Corn Field."},
        {29, "challange", "Pick Up The Tractor And Attach Trolly And Sell Out The Cotton."},
        {30, "challange", "Pick Up Tractor And Wash Your Dirty Tractor In Service Shop."},
        {7, "free", " Collect coins while practicing your driving skills."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // No Continue is needed here, since the text is already set while the panel is up.
        StartGameplay(c.level, c.mode);
        EXPECT_EQ(g.objectiveText->text, c.statement);
    }
}

TEST_F(UIManagerObjectTest, WorkBarShowsTheShareOfPatchesLeft) {
    StartGameplay(2);
    // A reference to the record that WorkingDone reads, so changing it in place feeds the bar
    // without working any patches.
    PathsOfLevels& record = *g.guide->CurrentRecord();
    // The bar shows what is left and the text what is done, with the fraction cut off: 1 of 12
    // left fills 1/12, and the 91.67 percent done reads 91. A count below zero gives an empty bar,
    // not a negative one.
    const struct {
        int left, total;
        float fill;
        const char* text;
    } cases[] = {
        {3, 12, 0.25f, "75 % "}, {1, 12, 1.f / 12.f, "91 % "}, {12, 12, 1.f, "0 % "},
        {0, 12, 0.f, "100 % "},  {-1, 12, 0.f, "100%"}, // more patches worked than counted: the text stops at 100%
    };
    for (const auto& c : cases) {
        record.ValOfPatch = c.left;
        record.TotalPatch = c.total;
        g.hud->WorkingDone();
        EXPECT_NEAR(g.workingFiller->fillAmount(), c.fill, 1e-6f) << c.left;
        EXPECT_EQ(g.percentage->text, c.text) << c.left;
    }
    g.hud->WorkingDoneAfter();
    EXPECT_EQ(g.percentage->text, "100%");

    // A level without patches leaves the bar as it is.
    record.TotalPatch = 0;
    // A total of 0 cannot be divided by, so the call logs the level and keeps the previous text.
    g.hud->WorkingDone();
    EXPECT_EQ(g.percentage->text, "100%");
    EXPECT_TRUE(Log::Contains("TotalPatch of level 2 is not above 0"));
}

TEST_F(UIManagerObjectTest, EndingsComeAfterTheirDelayInGameTime) {
    StartGameplay(3);
    // Requested while the statement panel holds time still: nothing comes due.
    g.hud->ShowLevelCompleteAfter(2.f);
    Step(200);
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());

    Continue();
    // The 200 steps under the panel counted for nothing, so the full 2 seconds start only after
    // Continue: 1.9 is too early and 1.9 + 0.2 = 2.1 is late enough.
    StepSeconds(1.9f);
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(g.levelCompleteMenu->activeSelf());
    EXPECT_FALSE(g.driveControls->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f); // the count-up runs on game time
}

TEST_F(UIManagerObjectTest, LevelFailShowsTheLastStatementAndFreezesTime) {
    StartGameplay(3);
    Continue();
    g.hud->ShowLevelFailAfter(2.f, "Crashed!!! \n Drive carefully.");
    StepSeconds(1.f);
    // The first request is due at 2 seconds and this one at 1 + 2 = 3. They share one statement,
    // so the panel that opens by 2.1 carries the newer text.
    g.hud->ShowLevelFailAfter(2.f, "Drive carefully Dont Let Loaded Cars fall down.");
    StepSeconds(1.1f);
    // The first request comes due with the statement of the second.
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
    EXPECT_EQ(g.failStatement->text, "Drive carefully Dont Let Loaded Cars fall down.");
    EXPECT_EQ(Effects(), (std::vector<std::string>{"levelFail"}));
    EXPECT_FALSE(g.driveControls->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);

    // The open panel had stopped game time and with it the second request. Reset hides the panel
    // and restores the scale, and 2.1 + 1.1 = 3.2 then passes the 3 seconds at which that request
    // is due.
    g.hud->Reset();
    EXPECT_FALSE(g.levelFailMenu->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    // The second request is still pending and shows the panel again.
    StepSeconds(1.1f);
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
}

TEST_F(UIManagerObjectTest, NoFailureFollowsTheLevelCompletePanel) {
    // A crash or a time-up asked before the finish but coming due after it leaves the paid panel alone.
    for (const bool timeUpDialog : {false, true}) {
        SCOPED_TRACE(timeUpDialog);
        StartGameplay(3);
        Continue();
        g.hud->ShowLevelCompleteAfter(1.f);
        if (timeUpDialog) g.hud->ShowTimeUpAfter(2.f);
        else g.hud->ShowLevelFailAfter(2.f, "Time up!");
        // Long enough for both: the completion comes due at 1 second and the failure or time-up at
        // 2, when it must find the level already completed.
        StepSeconds(3.f);
        EXPECT_TRUE(g.levelCompleteMenu->activeSelf());
        EXPECT_FALSE(g.levelFailMenu->activeSelf());
        EXPECT_FALSE(g.timeUpDialog->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
        const std::vector<std::string> effects = Effects();
        // Counted rather than compared as a whole list, because other effects may have played by
        // then.
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "levelFail"), 0);
    }
}

TEST_F(UIManagerObjectTest, FreeDriveNeverCompletesPaysOrUnlocks) {
    // Known values stored before the start, so that any payment or unlocking would change the 40
    // coins or the 9.
    PrefsManager::SetLevelMode(0);
    PrefsManager::SetLevelLocking(9);
    PrefsManager::SetCoinsValue(40);
    StartGameplay(9, "free");
    Continue();
    g.hud->ShowLevelCompleteAfter(0.5f);
    StepSeconds(2.f);
    // Tries the direct call as well as the delayed one. EndingAsked staying false shows that free
    // drive does not even register the request.
    g.hud->ShowLevelComplete();
    Step();
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
    EXPECT_FALSE(g.hud->EndingAsked());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 9);
    EXPECT_TRUE(g.driveControls->activeSelf());
}

TEST_F(UIManagerObjectTest, TimeUpDialogFreezesTime) {
    StartGameplay(3, "free");
    Continue();
    g.hud->ShowTimeUpAfter(2.f);
    // Just past the 2-second delay. Unlike level completion, the time-up dialog does appear in
    // free drive.
    StepSeconds(2.02f);
    EXPECT_TRUE(g.timeUpDialog->activeSelf());
    EXPECT_FALSE(g.driveControls->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
}

TEST_F(UIManagerObjectTest, PauseRestoresTheSavedVolumeNotFull) {
    PrefsManager::SetSound(0.4f);
    StartGameplay(5);
    Continue();
    // Drops the sounds played so far, so the list at the end holds just the two button clicks.
    recorder().Clear();

    ASSERT_TRUE(ui::PressButton(*engine, "PauseButton"));
    EXPECT_TRUE(g.pauseMenu->activeSelf());
    EXPECT_FALSE(g.driveControls->activeSelf());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f); // at the press, before an ad could show

    ASSERT_TRUE(ui::PressButton(*engine, "ResumeButton"));
    EXPECT_FALSE(g.pauseMenu->activeSelf());
    EXPECT_TRUE(g.driveControls->activeSelf());
    // A saved volume other than 1 tells restoring the setting apart from simply turning the sound
    // fully on.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(UIManagerObjectTest, ResumingAtOnceDoesNotFreezeTheGame) {
    StartGameplay(5);
    Continue();
    ASSERT_TRUE(ui::PressButton(*engine, "PauseButton"));
    Step(2);
    ASSERT_TRUE(ui::PressButton(*engine, "ResumeButton"));
    // Pausing must leave nothing behind that sets the scale to 0 later. Half a second of steps
    // gives such a late freeze time to show.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(UIManagerObjectTest, FadeIsUpForTwoAndAHalfSeconds) {
    StartGameplay(5);
    Continue();
    g.hud->ShowFadeInFadeOut();
    EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
    StepSeconds(2.4f);
    EXPECT_TRUE(g.fadeInOut->gameObject()->activeSelf());
    // Brings the total to 2.4 + 0.12 = 2.52 seconds, just beyond the 2.5 of the fade.
    StepSeconds(0.12f);
    EXPECT_FALSE(g.fadeInOut->gameObject()->activeSelf());
}

TEST_F(UIManagerObjectTest, WaysOutOfTheScene) {
    enum Exit { ToHomeFromPause, HomeFromFail, RetryFromFail };
    // Expected state one step after the button. Going home from pause keeps the frozen scale and a
    // once-time of 1, while both exits from the fail panel end with a once-time of 0. Only going
    // home from the fail panel clears PanelDecider.
    const struct {
        Exit exit;
        int scene;
        float timeScale;
        int onceTime;
        bool panelDecider;
    } cases[] = {
        {ToHomeFromPause, kMenuScene, 0.f, 1, true}, // PanelDecider left as it was
        {HomeFromFail, kMenuScene, 1.f, 0, false},
        {RetryFromFail, kGameplayScene, 0.f, 0, true}, // the replayed level freezes again on its statement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.exit));
        // Rows share one engine, so the store is wiped and the static flag set to true again.
        // Otherwise the values one exit leaves would decide the checks of the next.
        engine->store().DeleteAll();
        LevelCompleteScript::PanelDecider = true;
        StartGameplay(8);
        Continue();
        // The counter keeps growing across rows, so each exit is measured as a difference of one.
        const int removals = bannerRemovals;
        recorder().Clear();
        // Taken now because a retry replaces the HUD. The id can still be compared after the old
        // object is gone.
        const InstanceId before = g.hud->GetInstanceID();
        if (c.exit == ToHomeFromPause) {
            ASSERT_TRUE(ui::PressButton(*engine, "PauseButton"));
            ASSERT_TRUE(ui::PressButton(*engine, "HomeButton"));
        } else {
            // With no delay the panel comes due in the next step, which must run before its
            // buttons can be pressed.
            g.hud->ShowLevelFailAfter(0.f, "Level Failed");
            Step();
            ASSERT_TRUE(ui::PressButton(*engine, c.exit == HomeFromFail ? "FailHomeButton" : "RetryButton"));
        }
        // Checked before stepping: the loading panel belongs to the scene being left, and the next
        // step switches scenes.
        EXPECT_TRUE(g.loading->activeSelf());
        EXPECT_EQ(bannerRemovals, removals + 1);
        EXPECT_EQ(Effects().back(), "click");
        Step();
        EXPECT_EQ(engine->activeSceneIndex(), c.scene);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
        EXPECT_EQ(PrefsManager::GetOnceTime(), c.onceTime);
        EXPECT_EQ(LevelCompleteScript::PanelDecider, c.panelDecider);
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), 8);
        // Returning to the same scene index does not prove a reload, but a HUD with a new id does.
        if (c.scene == kGameplayScene) {
            EXPECT_NE(UIManagerObject::instance->GetInstanceID(), before);
        }
    }
}

TEST_F(UIManagerObjectTest, RateUsOpensTheGamesStorePage) {
    std::vector<std::string> opened;
    // Records the address in place of opening it. The hook holds a reference to the local list, so
    // it must not be called after this test ends.
    NetModule::Of(*engine).openUrlHook = [&](const std::string& url) { opened.push_back(url); };
    StartGameplay(3, "free");
    Continue();
    g.hud->ShowTimeUpAfter(0.f);
    Step();
    ASSERT_TRUE(ui::PressButton(*engine, "RateUsButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.tractorfarm.game"}));
    EXPECT_EQ(Effects().back(), "click");
}

} // namespace
} // namespace tf::test
