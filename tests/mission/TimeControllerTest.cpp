/*
 * Steps a level countdown and a count-up stopwatch through simulated frames and compares their
 * text, flags and the menus that follow. The countdown is placed into a gameplay scene that starts
 * frozen behind a statement panel, so tests that need running time call Continue first. At zero it
 * sets a static flag and, after about two seconds, a fail panel or a free-mode dialog appears.
 * Time's other gates are covered as well: the time scale, the pause flag, and an ending already
 * asked for on the HUD, which Reset takes back. Expected values rest on frames of 0.02 s, except
 * for the stopwatch, which gets its own step.
 */
#include "mission/TimeController.h"

#include "MissionFixture.h"
#include "mission/CounterUp.h"
#include "platform/engine/Time.h"

namespace tf::test {
namespace {

// StartGameplay must come before AddTimer, which hangs its labels on the running scene's
// HudCanvas.
class TimeControllerTest : public MissionFixture {
protected:
    // Adds the timer to the running gameplay scene and runs its first frame.
    TimeController* AddTimer() {
        TimeController* t = nullptr;
        {
            // The inner block ends the batch, so the timer is activated with its allowances and
            // labels in place, before the step that runs its first frame.
            auto batch = engine->BatchActivation();
            SceneObject* o = engine->CreateObject("Timer");
            t = o->AddComponent<TimeController>();
            // Level n gets 60 + n seconds, so a value read from the wrong entry shows: level 3
            // must give 63.
            for (int i = 1; i <= kLevels; ++i) t->timeToCompleteLevels.push_back(60 + i);
            t->timeForFreeCoin = 300;
            SceneObject* hud = engine->Find("HudCanvas");
            t->timecounterText = Label(hud, "TimeCounter");
            late = Label(hud, "TimeUp");
            // Hidden, so that the time-up message has to be what shows it.
            late->gameObject()->SetActive(false);
            t->TimeUptext = late;
        }
        Step();
        return t;
    }
    ui::Text* late = nullptr;
};

TEST_F(TimeControllerTest, TakesTheLevelsAllowanceOrTheFreeModeOne) {
    // Statics outlive a scene. Both are set beforehand to show that a new timer clears what the
    // last run left.
    TimeController::isTimeOver = true;
    TimeController::isGamePaused = true;
    StartGameplay(3);
    TimeController* t = AddTimer();
    // Still the full 63 after a frame, because without Continue game time is frozen.
    EXPECT_FLOAT_EQ(t->timeToCompleteLevel, 63.f);
    EXPECT_FALSE(TimeController::isTimeOver);
    EXPECT_FALSE(TimeController::isGamePaused);

    StartGameplay(3, "free");
    EXPECT_FLOAT_EQ(AddTimer()->timeToCompleteLevel, 300.f);
}

TEST_F(TimeControllerTest, ShowsMinutesAndPaddedSeconds) {
    StartGameplay(1);
    Continue();
    TimeController* t = AddTimer();
    // Seconds are cut, not rounded: 61.9 shows "1:01" and 0.5 shows "0:00". A whole 600 still
    // shows "10:00" after a running frame, so the text comes from the value before that frame's
    // time is taken off.
    const struct {
        float left;
        const char* shown;
    } cases[] = {{125.4f, "2:05"}, {600.f, "10:00"}, {9.f, "0:09"}, {61.9f, "1:01"}, {59.99f, "0:59"}, {0.5f, "0:00"}};
    for (const auto& c : cases) {
        t->timeToCompleteLevel = c.left;
        Step();
        EXPECT_EQ(t->timecounterText->text, c.shown) << c.left;
    }
}

TEST_F(TimeControllerTest, StandsStillWhileGameTimeIsFrozen) {
    StartGameplay(1); // statement panel up: time scale 0
    TimeController* t = AddTimer();
    Step(100);
    // A hundred frames at time scale 0 must not take off even a fraction.
    EXPECT_FLOAT_EQ(t->timeToCompleteLevel, 61.f);
    EXPECT_EQ(t->timecounterText->text, "1:01");
    Continue();
    StepSeconds(2.f);
    EXPECT_EQ(t->timecounterText->text, "0:59");
}

TEST_F(TimeControllerTest, TimeUpIsReportedOnceAsLevelFailInChallengePlay) {
    StartGameplay(2);
    Continue();
    TimeController* t = AddTimer();
    // Two frames of 0.02 s leave 0.01; the third goes below zero and ends the time.
    t->timeToCompleteLevel = 0.05f;
    Step(2);
    EXPECT_FALSE(TimeController::isTimeOver);
    Step();
    EXPECT_TRUE(TimeController::isTimeOver);
    EXPECT_TRUE(late->gameObject()->activeSelf());
    EXPECT_EQ(late->text, "Time's Up You Are Late ");
    // Two seconds of delay before the panel, plus two frames of slack.
    StepSeconds(2.04f);
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
    EXPECT_EQ(g.failStatement->text, "Time up!");
    EXPECT_FALSE(g.timeUpDialog->activeSelf());

    // The seconds left stay below 0 and nothing more is asked for.
    g.hud->Reset();
    // Longer than the two-second delay, so a second report would have brought the panel back by
    // now.
    StepSeconds(5.f);
    EXPECT_FALSE(g.levelFailMenu->activeSelf());
    EXPECT_EQ(t->timecounterText->text, "0:00");

    // A fresh ten seconds can report again.
    t->starton_failtime();
    Step();
    EXPECT_EQ(t->timecounterText->text, "0:10");
    // With the frame before it this makes 9.92 s, just short of ten; the next 0.2 s passes the
    // limit.
    StepSeconds(9.9f);
    EXPECT_FALSE(TimeController::isTimeOver);
    StepSeconds(0.2f);
    EXPECT_TRUE(TimeController::isTimeOver);
    StepSeconds(2.04f);
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
}

TEST_F(TimeControllerTest, TimeUpInFreeModeAsksForTheDialog) {
    StartGameplay(2, "free");
    Continue();
    TimeController* t = AddTimer();
    // Less than one frame, so the time is up at once. From there the free mode must take the other
    // branch and leave the fail menu alone.
    t->timeToCompleteLevel = 0.01f;
    Step(2);
    EXPECT_TRUE(TimeController::isTimeOver);
    StepSeconds(2.04f);
    EXPECT_TRUE(g.timeUpDialog->activeSelf());
    EXPECT_FALSE(g.levelFailMenu->activeSelf());
}

TEST_F(TimeControllerTest, NoTimeUpFollowsALevelThatCompletedOrFailed) {
    // Finishing or crashing with a second left: the clock stops where it was and the panel of the ending
    // stays the only one, with time running on the complete panel and Next still offered.
    const struct { bool complete; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete ? "complete" : "crash");
        StartGameplay(2);
        Continue();
        TimeController* t = AddTimer();
        t->timeToCompleteLevel = 1.f;
        Step();
        // The ending is asked for two seconds ahead of its panel. The clock has to stop at the
        // request, since the 0.98 s left would run out before the panel is up.
        if (c.complete) g.hud->ShowLevelCompleteAfter(2.f);
        else g.hud->ShowLevelFailAfter(2.f, "Crashed!!! \n Drive carefully.");
        const float stopped = t->timeToCompleteLevel;
        // Covers the rest of the clock, the panel's delay and a further two seconds in which a
        // late time-up would show.
        StepSeconds(6.f);
        EXPECT_FLOAT_EQ(t->timeToCompleteLevel, stopped);
        EXPECT_EQ(t->timecounterText->text, "0:00");
        EXPECT_FALSE(TimeController::isTimeOver);
        EXPECT_FALSE(late->gameObject()->activeSelf());
        EXPECT_EQ(g.levelCompleteMenu->activeSelf(), c.complete);
        EXPECT_EQ(g.levelFailMenu->activeSelf(), !c.complete);
        if (c.complete) {
            EXPECT_TRUE(g.nextButton->activeSelf());
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
        } else {
            EXPECT_EQ(g.failStatement->text, "Crashed!!! \n Drive carefully.");
        }
    }
}

TEST_F(TimeControllerTest, AFailedRunTakenBackByResetCountsDownAgain) {
    StartGameplay(2);
    Continue();
    TimeController* t = AddTimer();
    t->timeToCompleteLevel = 3.f;
    g.hud->ShowLevelFailAfter(0.5f, "Level Failed");
    StepSeconds(1.f);
    EXPECT_TRUE(g.levelFailMenu->activeSelf());
    g.hud->Reset();
    // The clock had 3 s when the failure was asked for, and 3.2 s covers all of it. The time can
    // run out only if Reset lifted the hold.
    StepSeconds(3.2f);
    EXPECT_TRUE(TimeController::isTimeOver);
    StepSeconds(2.04f);
    EXPECT_EQ(g.failStatement->text, "Time up!");
}

TEST_F(TimeControllerTest, PausedFlagHoldsTheCountdown) {
    StartGameplay(2);
    Continue();
    TimeController* t = AddTimer();
    // Set after AddTimer, because the timer's start clears the flag. Game time keeps running, so
    // the flag alone must hold the clock.
    TimeController::isGamePaused = true;
    const float left = t->timeToCompleteLevel;
    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(t->timeToCompleteLevel, left);
}

class CounterUpTest : public EngineFixture {};

TEST_F(CounterUpTest, ReadsMinutesAndSecondsAndStopsWhenAsked) {
    auto* watch = engine->CreateObject("Watch")->AddComponent<CounterUp>();
    const float step = 0.25f; // exact in binary: 240 frames are 60 s
    Step(1, step);
    EXPECT_EQ(watch->timer, "00:00");
    Step(11, step);
    EXPECT_EQ(watch->timer, "00:03");
    Step(228, step);
    EXPECT_EQ(watch->timer, "01:00");
    // 1 + 11 + 228 + 28 frames are 268, or 67 s, which reads as one minute and a padded seven.
    Step(28, step);
    EXPECT_EQ(watch->timer, "01:07");

    watch->stopTimer = true;
    Step(100, step);
    EXPECT_EQ(watch->timer, "01:07");

    // Frozen game time holds it too.
    watch->stopTimer = false;
    Time::SetTimeScale(0.f);
    Step(100, step);
    EXPECT_EQ(watch->timer, "01:07");
}

} // namespace
} // namespace tf::test
