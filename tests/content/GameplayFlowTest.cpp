// What the gameplay scene's content adds to the scripts' flows, watched while the autopilot plays: the loading
// bay's red signal, the tractor a robot calls in, the sale at the market, the wash, the corn head.
#include "autopilot/AutopilotFixture.h"
#include "content/LevelTable.h"
#include "content/ScrubLeftovers.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/PlowingScript.h"
#include "mission/TriggerObject.h"
#include "mission/UIManagerObject.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

#include <functional>

namespace tf::test {
namespace {

// Each test plays a whole level with the autopilot and checks content that the scripts' flows
// drive. PlayWatching loads the level and steps it to its end, and the test's callback samples the
// scene after each frame. Brief states are latched into captured flags, so one frame is enough to
// record them, and expectations run after the play. The last scene stays loaded when PlayWatching
// returns, so a test can also read end states straight from it.
class GameplayFlow : public AutopilotFixture {
protected:
    // Plays the level with the autopilot, calling watch after every frame; returns how it ended.
    RunOutcome PlayWatching(int level, const std::function<void()>& watch) {
        // Level and mode are set before the load, so whatever the scene reads from them as it
        // starts belongs to this level.
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetGameMode("challange");
        engine->LoadScene(2);
        Step();
        auto* pilot = engine->CreateObject("Autopilot")->AddComponent<Autopilot>();
        // The frame cap keeps a stuck autopilot from looping forever: the outcome is then still
        // Running, and the test's check for Complete fails.
        for (int frame = 0; frame < 15000 && pilot->outcome() == RunOutcome::Running; ++frame) {
            Step();
            // The outcome is tested only after this call, so the frame that ends the level is
            // watched too.
            watch();
        }
        return pilot->outcome();
    }

    SceneObject* Tractor() const { return LevelManger::instance->selectPlayer.get(); }
    bool Held(const SceneObject* vehicle) const { return vehicle->GetComponent<Rigidbody>()->isKinematic(); }
};

TEST_F(GameplayFlow, TheRedSignalHoldsTheTractorOnlyWhileItsTrolleyFills) {
    PlowingScript* bay = nullptr;
    bool signalWithoutChute = false, heldWhileLoading = false, heldAfterLoading = false, signalAfterLoading = false;
    const RunOutcome outcome = PlayWatching(18, [&] {
        // Searched until found, then kept. The code below uses bay at once, so the tagged object
        // must exist by the first watched frame.
        if (!bay)
            for (PlowingScript* p : engine->FindObjectsOfType<PlowingScript>())
                if (p->gameObject()->CompareTag("LoadingBay")) bay = p;
        const bool signal = !engine->FindGameObjectsWithTag("RedSignal").empty();
        // The corn chute (child 1) runs from the trolley's arrival until it is full.
        const bool chute = bay->transform().GetChild(1)->gameObject()->activeSelf();
        signalWithoutChute = signalWithoutChute || (signal && !chute);
        // Only a part load counts, above 0 and below 8, and one held frame in that range is
        // enough.
        if (bay->AmountOfWheat > 0 && bay->AmountOfWheat < 8) heldWhileLoading = heldWhileLoading || Held(Tractor());
        if (bay->AmountOfWheat >= 8) {
            signalAfterLoading = signalAfterLoading || signal;
            // Overwritten each frame rather than latched, so only the last frame's value is
            // judged. The tractor may be free in between to drive off with its load.
            heldAfterLoading = Held(Tractor());
        }
    });
    EXPECT_EQ(outcome, RunOutcome::Complete);
    EXPECT_FALSE(signalWithoutChute);
    EXPECT_TRUE(heldWhileLoading);
    EXPECT_FALSE(signalAfterLoading) << "a signal left behind would hold the tractor for good";
    EXPECT_TRUE(heldAfterLoading) << "the finish holds it at the end";
}

TEST_F(GameplayFlow, TheTractorARobotCallsInStaysParkedAtTheStartPose) {
    Vector3 calledTo;
    bool called = false, parked = true;
    const RunOutcome outcome = PlayWatching(25, [&] {
        SceneObject* tractor = Tractor();
        // Until the tractor is active there is no pose to record, so these frames are skipped.
        if (!tractor->activeInHierarchy()) return;
        if (!called) {
            called = true;
            calledTo = tractor->transform().position();
        }
        // Distance is taken from the first pose, not from the previous frame, so slow creep adds
        // up: 0.2 a frame already fails at 0.6 on the third.
        parked = parked && (tractor->transform().position() - calledTo).magnitude() < 0.5f;
    });
    EXPECT_EQ(outcome, RunOutcome::Complete);
    ASSERT_TRUE(called);
    // The array counts from zero, so level 25 starts at index 24.
    SceneObject* start = LevelManger::instance->playerposition[24].get();
    EXPECT_LT((calledTo - start->transform().position()).magnitude(), 0.5f);
    EXPECT_TRUE(parked) << "the robot's drive buttons must not drive the tractor";
    EXPECT_TRUE(Held(Tractor()));
}

TEST_F(GameplayFlow, TheSaleAtTheMarketEmptiesTheTrolleyAndPilesTheCrop) {
    const RunOutcome outcome = PlayWatching(9, [] {});
    EXPECT_EQ(outcome, RunOutcome::Complete);
    auto* zones = Tractor()->GetComponent<TriggerObject>();
    // Asserted, because element 0 of both lists is read below.
    ASSERT_EQ(zones->ObjectsOn.size(), 1u);
    ASSERT_EQ(zones->ObjectsOff.size(), 1u);
    // The crop must really be in view, parents included, while the load must itself be switched
    // off, not just sit under a hidden parent.
    EXPECT_TRUE(zones->ObjectsOn[0]->activeInHierarchy()) << "the sold crop";
    EXPECT_FALSE(zones->ObjectsOff[0]->activeSelf()) << "the trolley's load";
    EXPECT_GT(UIManagerObject::instance->Filling->fillAmount(), 0.97f) << "the station bar filled";
}

TEST_F(GameplayFlow, WashingTakesTheLevelsDirtOff) {
    for (const auto& [level, dirt] : {std::pair{10, 0.9f}, std::pair{20, 1.0f}}) {
        SCOPED_TRACE(level);
        // A negative value marks "not sampled yet", so only the first watched frame of each level
        // sets the starting dirt.
        float startDirt = -1.f;
        const RunOutcome outcome = PlayWatching(level, [&] {
            if (startDirt < 0.f) startDirt = Tractor()->GetComponent<TriggerObject>()->C_Dirt.a;
        });
        EXPECT_EQ(outcome, RunOutcome::Complete);
        EXPECT_NEAR(startDirt, dirt, 1e-5f);
        EXPECT_EQ(Tractor()->GetComponent<TriggerObject>()->C_Dirt.a, 0.f);
    }
}

TEST_F(GameplayFlow, TheCornHeadRunsWhileItCutsAndStopsWhenTheFieldIsDone) {
    bool ran = false;
    const RunOutcome outcome = PlayWatching(17, [&] {
        // The search includes inactive objects and tolerates finding no animator in a frame.
        if (auto* head = LevelManger::instance->selectPlayer->GetComponentInChildren<Animator>(true))
            ran = ran || head->enabled();
    });
    EXPECT_EQ(outcome, RunOutcome::Complete);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(LevelManger::instance->selectPlayer->GetComponentInChildren<Animator>(true)->enabled());
}

TEST_F(GameplayFlow, ThePlanerPressesInTheScrubItPassesAndTheRestSinksAfterTheLastBush) {
    const content::LevelEntry& entry = content::LevelEntryOf(1);
    SceneObject* group = nullptr;
    content::ScrubLeftovers* sweep = nullptr;
    int bushesAtDone = -1, leftoversAtDone = -1, shownAtDone = -1, sinkingAtDone = -1, valAtDone = -1;
    bool shrank = false;
    const RunOutcome outcome = PlayWatching(1, [&] {
        if (!sweep) {
            sweep = engine->FindObjectOfType<content::ScrubLeftovers>();
            group = sweep->group.get();
        }
        // Done may stay set for many frames. The counts leave -1 here, so the snapshot is taken
        // once, on the first frame that shows it.
        if (MachinesTriggerObjects::Done && bushesAtDone < 0) {
            bushesAtDone = leftoversAtDone = shownAtDone = 0;
            for (const Transform* child : group->transform().children()) {
                const SceneObject* o = child->gameObject();
                // The tag picks which of the two counters goes up.
                ++(o->CompareTag("Bushes") ? bushesAtDone : leftoversAtDone);
                if (!o->CompareTag("Bushes") && o->activeSelf()) ++shownAtDone;
            }
            sinkingAtDone = static_cast<int>(sweep->sinking());
            valAtDone = LevelWiseTractors::instance->pathsOfLevels[0].ValOfPatch;
        }
        // One piece below half height in one frame proves the shrinking, which has to be caught
        // during play because no pieces are left at the end.
        if (sweep->sinking() > 0)
            for (const Transform* child : sweep->transform().children())
                shrank = shrank || child->localScale().y < 0.5f;
    });
    EXPECT_EQ(outcome, RunOutcome::Complete);
    // The last bush counted in its own hit and is gone at the end of that frame. What the planer passed over
    // was pressed in on its way and stays hidden in the group; the rest left it to sink in the wave.
    EXPECT_LE(bushesAtDone, 1);
    EXPECT_GT(leftoversAtDone, content::kScrubLeftovers / 4) << "the planer presses in what it passes";
    EXPECT_EQ(shownAtDone, 0);
    // Each piece is either still in the group or sinking, so one lost or counted twice would break
    // the sum.
    EXPECT_EQ(sinkingAtDone + leftoversAtDone, content::kScrubLeftovers);
    EXPECT_EQ(valAtDone, 0);
    EXPECT_EQ(entry.patches, entry.bushes);
    EXPECT_TRUE(shrank) << "the leftovers sink and shrink rather than vanish";
    EXPECT_EQ(sweep->sinking(), 0u);
    EXPECT_EQ(sweep->transform().childCount(), 0);
    EXPECT_FALSE(group->activeSelf());
}

} // namespace
} // namespace tf::test
