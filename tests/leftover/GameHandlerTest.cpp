/*
 * Checks the handler that passes the player's controls on to the train, the track junction and the
 * sound player, and that walks a first-time player through hint hands. Build wires a scene without
 * stepping it, so a test can still change the setup before the handler starts on the next Step. A
 * control called while its hand is shown also hides that hand after a delay, and may bring up a
 * later one. The saved gestures value records that the hints are done, and together with the level
 * decides whether the first hand appears.
 */
#include "leftover/GameHandler.h"

#include "LeftoverFixture.h"
#include "content/ServicePrefabs.h"
#include "core/PrefsManager.h"
#include "core/SoundManager.h"
#include "mission/LevelManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/engine/Time.h"
#include "platform/packages/SplineTrack.h"
#include "platform/packages/TrackJunction.h"
#include "platform/packages/TrainController.h"
#include "platform/ui/Slider.h"

#include <array>

namespace tf::test {
namespace {

constexpr int kJunctionValue = 2;

class GameHandlerTest : public LeftoverFixture {
protected:
    // A train on a line with a junction, the sound player, sliders and hidden hands; the handler is not started.
    void Build(int level, int gestures) {
        // Saved before the handler exists, because its first frame decides from these two values
        // whether hand 1 is shown.
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetGestures(gestures);
        SceneObject* player = content::MakeSoundPlayer(*engine);
        sound = player->GetComponent<SoundManager>();
        sound->trainBreake = MakeClip("trainBreake", 3.f);
        sound->TrainHorn = MakeClip("TrainHorn", 3.f);

        // Held in a named local so that it lasts until Build returns and spans the creation and
        // wiring of everything below.
        auto batch = engine->BatchActivation();
        auto* line = engine->CreateObject("Line")->AddComponent<SplineTrack>();
        line->SetPoints({{0, 0, 0}, {0, 0, 100}});
        junction = engine->CreateObject("Junction")->AddComponent<TrackJunction>();
        junction->from = line;
        junction->atDistance = 50.f;
        train = engine->CreateObject("Train")->AddComponent<TrainController>();
        train->track = line;
        speedSlider = engine->CreateObject("SpeedSlider")->AddComponent<ui::Slider>();
        junctionSlider = engine->CreateObject("JunctionSlider")->AddComponent<ui::Slider>();
        // The range has to reach kJunctionValue, so that tests can put the slider on the value
        // that turns the switch on.
        junctionSlider->maxValue = 2.f;
        junctionSlider->wholeNumbers = true;

        handler = engine->CreateObject("GameHandler")->AddComponent<GameHandler>();
        handler->trainController = train;
        handler->conjuction = junction;
        handler->junctionValue = kJunctionValue;
        handler->ConjuctionSlider = junctionSlider;
        for (size_t i = 0; i < hands.size(); ++i) {
            hands[i] = engine->CreateObject("hand" + std::to_string(i + 1));
            hands[i]->SetActive(false);
        }
        handler->hand1 = hands[0];
        handler->hand2 = hands[1];
        handler->hand3 = hands[2];
        handler->hand4 = hands[3];
        handler->hand5 = hands[4];
        handler->hand6 = hands[5];
        handler->hand7 = hands[6];
    }
    // Hands are numbered from 1 as in the handler's fields, so Shown(3) reads hands[2].
    bool Shown(int hand) const { return hands[static_cast<size_t>(hand - 1)]->activeSelf(); }
    // The scene shows a hint and holds the game until its control is used.
    void ShowAndFreeze(int hand) {
        hands[static_cast<size_t>(hand - 1)]->SetActive(true);
        Time::SetTimeScale(0.f);
    }
    // Brake and horn share this one source, so its clip tells which of them was started last.
    AudioSource& Effects() { return *sound->resource->GetComponent<AudioSource>(); }

    // Build fills these and has to run first: Shown, ShowAndFreeze and Effects use them without a
    // null check.
    SoundManager* sound = nullptr;
    TrackJunction* junction = nullptr;
    TrainController* train = nullptr;
    ui::Slider* speedSlider = nullptr;
    ui::Slider* junctionSlider = nullptr;
    GameHandler* handler = nullptr;
    std::array<SceneObject*, 7> hands{};
};

TEST_F(GameHandlerTest, FirstHandShownOnlyOnAFirstRunOfLevelOne) {
    struct Case {
        int level, gestures;
        bool shown;
    };
    // Only level 1 with gestures 0 qualifies; the other rows each break one of the two conditions.
    for (const Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{2, 0, false}, Case{11, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", gesturs " + std::to_string(c.gestures));
        Restart();
        Build(c.level, c.gestures);
        // A hand left on in the scene is hidden too when the hints are not due.
        hands[0]->SetActive(true);
        // The handler sets Instance on its first frame, not when it is created; null here also
        // shows that nothing is left from the row before.
        EXPECT_EQ(GameHandler::Instance.get(), nullptr);
        Step();
        EXPECT_EQ(GameHandler::Instance.get(), handler);
        EXPECT_EQ(Shown(1), c.shown);
    }
}

// One continuous run, so the order of the stages matters. Hands 2, 3 and 6 are put up by the test,
// while 4 and 5 must come from the handler's own timers.
TEST_F(GameHandlerTest, HintSequenceWalksThroughTheControlsAndIsSavedAsDone) {
    Build(1, 0);
    Step();
    ASSERT_TRUE(Shown(1));

    // Speed: the slider drives the train; the hand goes 2 s later.
    speedSlider->SetValue(0.5f);
    handler->UpdateSliderValue(speedSlider);
    EXPECT_FLOAT_EQ(train->speedInput(), 0.5f);
    // The waits bracket the 2 s delay: still shown at 1.9 s, gone by 2.1 s. The later stages frame
    // their delays in the same way.
    StepSeconds(1.9f);
    EXPECT_TRUE(Shown(1));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(1));

    // Junction: time runs again at once, the hand goes 1 s later and the hints are saved as done.
    ShowAndFreeze(2);
    junctionSlider->SetValue(2.f);
    handler->CheckConjuction();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    StepSeconds(0.9f);
    EXPECT_TRUE(Shown(2));
    // Saving belongs to the delayed step, not to the slider call: still 0 at 0.9 s, 1 at 1.1 s. A
    // run that ended in between would get the hints again.
    EXPECT_EQ(PrefsManager::GetGestures(), 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(PrefsManager::GetGestures(), 1);

    // Brake: hand 3 goes after 1 s, and 2 s after that the camera hand comes.
    ShowAndFreeze(3);
    handler->breakeDown();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(train->handBrakePulled());
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(4));
    // Hand 4 is due 1 + 2 = 3 s after the brake, so 1.1 + 1.8 = 2.9 s is too early and 3.1 s is
    // enough.
    StepSeconds(1.8f);
    EXPECT_FALSE(Shown(4));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(4));

    // Camera: hand 4 goes after 1.5 s, then 2 s later the horn hand comes; the horn takes it away after 1 s.
    handler->ChangeCamera();
    StepSeconds(1.4f);
    EXPECT_TRUE(Shown(4));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(4));
    // Hand 5 is due 1.5 + 2 = 3.5 s after the camera call: absent at 3.4 s, shown at 3.6 s.
    StepSeconds(1.8f);
    EXPECT_FALSE(Shown(5));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(5));
    handler->PlayTrainHorn();
    EXPECT_EQ(Effects().clip, sound->TrainHorn);
    StepSeconds(0.9f);
    EXPECT_TRUE(Shown(5));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(5));

    // Station: the brake also answers hand 6 and releases the game.
    handler->breakeUp();
    EXPECT_FALSE(train->handBrakePulled());
    ShowAndFreeze(6);
    handler->breakeDown();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown(6));
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(4));
}

TEST_F(GameHandlerTest, ControlsWithoutHintsShownScheduleNoHintAndLeaveTimeAlone) {
    Build(1, 1);
    Step();
    // Neither 0 nor 1, so a control that wrongly set time running at full speed would show in the
    // check below.
    Time::SetTimeScale(0.5f);
    handler->UpdateSliderValue(speedSlider);
    handler->CheckConjuction();
    handler->breakeDown();
    handler->ChangeCamera();
    handler->PlayTrainHorn();
    // Longer than the longest chain of hints, 3.5 s, even if the halved time scale makes this only
    // 5 s of game time.
    StepSeconds(10.f);
    for (int hand = 1; hand <= 7; ++hand) EXPECT_FALSE(Shown(hand)) << "hand" << hand;
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(PrefsManager::GetGestures(), 1);
}

TEST_F(GameHandlerTest, JunctionSliderTurnsTheSwitchOnAtItsValueOffAtOthersAndZeroLeavesIt) {
    struct Case {
        float value;
        bool before, after;
    };
    // Each slider value runs from both switch states, as only that tells leaving the switch alone
    // from turning it off: at 0 an on switch stays on and an off one stays off.
    const Case cases[] = {{2.f, false, true},  {2.f, true, true}, {1.f, true, false},
                          {1.f, false, false}, {0.f, true, true}, {0.f, false, false}};
    Build(1, 1);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE("slider " + std::to_string(c.value) + (c.before ? ", switch on" : ", switch off"));
        junction->UseJunction = c.before;
        junctionSlider->SetValue(c.value);
        handler->ChangeConjuction(junctionSlider);
        EXPECT_EQ(junction->UseJunction, c.after);
        EXPECT_EQ(handler->junctionValue, kJunctionValue);
    }
}

TEST_F(GameHandlerTest, WithoutAJunctionSwitchTheJunctionValueFallsToZero) {
    Build(1, 1);
    // Cleared before the first Step, so the handler never runs with a junction; its value of 2
    // must be 0 after the slider call.
    handler->conjuction = nullptr;
    Step();
    junctionSlider->SetValue(2.f);
    handler->ChangeConjuction(junctionSlider);
    EXPECT_EQ(handler->junctionValue, 0);
    EXPECT_TRUE(Log::Contains("JunctionSlider 2"));
    // No slider at all: a log line and nothing changes.
    handler->conjuction = junction;
    handler->ConjuctionSlider = nullptr;
    // Set on first, so a missing slider that turned the switch off would be noticed.
    // CheckConjuction takes its slider from the field just cleared.
    junction->UseJunction = true;
    handler->CheckConjuction();
    EXPECT_TRUE(junction->UseJunction);
    EXPECT_TRUE(Log::Contains("ChangeConjuction: no slider"));
}

TEST_F(GameHandlerTest, BrakeSoundIsNotReplayedWhileSoundingAndTheEffectsVolumeComesBackAfterASecond) {
    Build(1, 1);
    Step();
    handler->breakeDown();
    EXPECT_EQ(Effects().clip, sound->trainBreake);
    EXPECT_TRUE(Effects().isPlaying());
    EXPECT_TRUE(handler->isplaybreakeSound);
    EXPECT_FLOAT_EQ(Effects().volume, 0.5f);

    StepSeconds(0.5f);
    const float into = Effects().time();
    EXPECT_GT(into, 0.4f);
    // No frame runs between the two readings, so an unchanged time means the clip kept playing; a
    // restart would read 0.
    handler->breakeDown();
    EXPECT_FLOAT_EQ(Effects().time(), into) << "the brake sound restarted";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Effects().volume, 0.5f);
    EXPECT_TRUE(handler->isplaybreakeSound);

    // One second after the first pull (the second pull scheduled nothing).
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Effects().volume, 1.f);
    EXPECT_FALSE(handler->isplaybreakeSound);
    // Now 1.6 s after the first pull, past the 1.5 s at which a timer started by the second pull
    // would have ended.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Effects().volume, 1.f);

    // The 3 s clip is still sounding here, yet it restarts: the flag cleared after one second
    // governs the replay, not the end of the clip.
    handler->breakeDown();
    EXPECT_FLOAT_EQ(Effects().time(), 0.f);
    EXPECT_FLOAT_EQ(Effects().volume, 0.5f);
}

TEST_F(GameHandlerTest, BrakeHoldsTheTrainAndReleaseLetsItGo) {
    Build(1, 1);
    Step();
    speedSlider->SetValue(1.f);
    handler->UpdateSliderValue(speedSlider);
    StepSeconds(3.f);
    // The train must really be moving, or a speed of 0 after braking would prove nothing.
    ASSERT_GT(train->speed(), 3.f);
    handler->breakeDown();
    StepSeconds(3.f);
    EXPECT_EQ(train->speed(), 0.f);
    // The slider is not touched again, so the train pulls away on the speed input it was given
    // before the brake.
    handler->breakeUp();
    StepSeconds(1.f);
    EXPECT_GT(train->speed(), 0.f);
}

TEST_F(GameHandlerTest, CopiesTheRunsVehicleFromTheLevelManager) {
    Build(1, 1);
    SceneObject* tractor = engine->CreateObject("Tractor");
    engine->CreateObject("LevelManger")->AddComponent<LevelManger>()->Players = {tractor};
    // Kept off for one frame so that the level manager has chosen its vehicle before the handler
    // looks for it; otherwise the result would hang on which of the two starts first.
    handler->SetEnabled(false);
    Step();
    ASSERT_EQ(LevelManger::instance->selectPlayer.get(), tractor);
    handler->SetEnabled(true);
    Step();
    EXPECT_EQ(handler->selectedPlayer.get(), tractor);
}

TEST_F(GameHandlerTest, WorksWithoutTrainOrSoundPlayer) {
    Build(1, 0);
    handler->trainController = nullptr;
    // From here on the fixture's sound pointer must not be used, so this test stays away from
    // Effects().
    engine->Destroy(sound->gameObject());
    Step();
    ASSERT_EQ(SoundManager::Instance(), nullptr);
    handler->UpdateSliderValue(speedSlider);
    handler->UpdateSliderValue(nullptr);
    handler->breakeDown();
    handler->breakeUp();
    handler->PlayTrainHorn();
    // Past the 2 s of hand 1, which must go even though there is no train to drive, and past the 1
    // s after which a brake flag would be cleared.
    StepSeconds(2.5f);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(handler->isplaybreakeSound);
    EXPECT_TRUE(Log::Contains("UpdateSliderValue: no slider"));
}

} // namespace
} // namespace tf::test
