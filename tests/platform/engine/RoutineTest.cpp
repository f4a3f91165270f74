/*
 * Drives coroutines on a host script frame by frame and checks when they resume, what they return
 * and what ends them. The host's routines write frame numbers, results and notes into its public
 * fields; a test starts one, steps the engine and reads those fields. A routine runs at once up to
 * its first wait inside StartCoroutine, so startFrame is readable before any step. Routines that
 * await others form a chain that resumes from the innermost child outwards and is stopped as a
 * whole.
 */
#include "common/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"
#include "platform/engine/Time.h"

#include <vector>

namespace tf {
namespace {

// Runs the routines under test and notes the frame of each milestone.
class RoutineHost : public Script {
public:
    std::vector<std::string> notes;
    std::uint64_t startFrame = 0;
    // Stays 0 until a routine gets past its wait, so 0 reads as "not resumed yet".
    std::uint64_t resumeFrame = 0;
    int result = 0;
    bool flag = false;
    bool disabled = false;

    Routine WaitSeconds(double s) {
        startFrame = Time::frameCount();
        co_await WaitForSeconds{s};
        resumeFrame = Time::frameCount();
    }
    RoutineOf<int> Leaf(int frames, int value) {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        notes.push_back("leaf " + std::to_string(value));
        co_return value;
    }
    // The first leaf costs one frame and the second none, so the sum 10 + 20 + 1 = 31 is ready one
    // frame after the start.
    RoutineOf<int> Middle() {
        int a = co_await Leaf(1, 10);
        int b = co_await Leaf(0, 20);
        notes.push_back("middle");
        co_return a + b + 1;
    }
    Routine AwaitChild(int frames) {
        startFrame = Time::frameCount();
        result = co_await Leaf(frames, 42);
        resumeFrame = Time::frameCount();
    }
    Routine AwaitNested() {
        startFrame = Time::frameCount();
        result = co_await Middle();
        resumeFrame = Time::frameCount();
    }
    Routine Ticker() {
        for (;;) {
            co_await NextFrame{};
            notes.push_back("tick");
        }
    }
    // Hiding the object does not cut the running body short: "after" is still noted, and the
    // routine ends at the co_await that follows.
    Routine DeactivateSelf() {
        co_await NextFrame{};
        notes.push_back("before");
        gameObject()->SetActive(false);
        notes.push_back("after");
        co_await NextFrame{};
        notes.push_back("resumed");
    }
    RoutineOf<int> DeactivateInChild() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        co_await NextFrame{};
        notes.push_back("child resumed");
        co_return 1;
    }
    Routine AwaitDeactivatingChild() {
        result = co_await DeactivateInChild();
        notes.push_back("parent resumed");
    }
    Routine Until() {
        startFrame = Time::frameCount();
        co_await WaitUntil{[this] { return flag; }};
        resumeFrame = Time::frameCount();
    }

protected:
    void OnDisable() override { disabled = true; }
};

class EngineRoutine : public test::EngineFixture {
protected:
    RoutineHost* NewHost() { return engine->CreateObject("host")->AddComponent<RoutineHost>(); }
};

struct SecondsCase {
    float frameStep;
    double seconds;
    int framesLater; // frames after the starting one on which the routine resumes
};

TEST_F(EngineRoutine, WaitForSecondsResumesOnTheFirstFrameAfterTheTimeHasPassed) {
    // 0.1 s at 0.02 s a frame takes 5 frames; 0.05 s is two and a half frames, so it resumes on
    // the third. A wait of zero or less still gives up one frame.
    const std::vector<SecondsCase> cases = {
        {0.02f, 0.1, 5}, {0.02f, 0.05, 3}, {0.02f, 0.0, 1}, {0.1f, 0.25, 3}, {0.02f, -1.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.frameStep << ", wait " << c.seconds);
        // A new host for each case starts with resumeFrame at 0, which the early-resume check
        // relies on.
        RoutineHost* host = NewHost();
        Step(2, c.frameStep);
        host->StartCoroutine(host->WaitSeconds(c.seconds));
        const std::uint64_t started = host->startFrame;
        // Stops one frame short of the expected one; for the cases of one frame this steps no
        // frames.
        Step(c.framesLater - 1, c.frameStep);
        EXPECT_EQ(host->resumeFrame, 0u) << "resumed early";
        Step(1, c.frameStep);
        EXPECT_EQ(host->resumeFrame, started + static_cast<std::uint64_t>(c.framesLater));
    }
}

TEST_F(EngineRoutine, AwaitingAChildRoutineYieldsItsResult) {
    RoutineHost* host = NewHost();
    Step();
    host->StartCoroutine(host->AwaitChild(2));
    // One of the leaf's two waits is over, so no result has come up yet.
    Step();
    EXPECT_EQ(host->result, 0);
    Step();
    EXPECT_EQ(host->result, 42);
    EXPECT_EQ(host->resumeFrame, host->startFrame + 2);

    // A child that never waits completes inside StartCoroutine.
    host->StartCoroutine(host->AwaitChild(0));
    // startFrame was written again by this second run; equal frames mean the await of the child
    // never suspended.
    EXPECT_EQ(host->resumeFrame, host->startFrame);
    Step();
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, NestedChildrenRunInOrderAndPassResultsUp) {
    RoutineHost* host = NewHost();
    Step();
    host->StartCoroutine(host->AwaitNested());
    Step(3);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"leaf 10", "leaf 20", "middle"}));
    EXPECT_EQ(host->result, 31);
    EXPECT_EQ(host->resumeFrame, host->startFrame + 1);
}

TEST_F(EngineRoutine, StopCoroutineEndsOnlyThatRoutine) {
    RoutineHost* host = NewHost();
    RoutineId ticker = host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->AwaitChild(3));
    EXPECT_NE(ticker, 0u);
    // The routines began before the first frame, so two steps give two ticks and leave the leaf
    // one wait short of its three.
    Step(2);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"tick", "tick"}));
    host->StopCoroutine(ticker);
    Step(3);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"tick", "tick", "leaf 42"}));
    EXPECT_EQ(host->result, 42);
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, StopAllCoroutinesAlsoEndsAWaitingChild) {
    RoutineHost* host = NewHost();
    host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->AwaitNested());
    // AwaitNested is suspended three levels deep here, inside the first leaf; a surviving leaf
    // would note "leaf 10" in the steps below.
    host->StopAllCoroutines();
    Step(4);
    EXPECT_TRUE(host->notes.empty());
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, RoutineThatDeactivatesItsOwnObjectRunsToItsNextWaitAndStops) {
    RoutineHost* host = NewHost();
    host->StartCoroutine(host->DeactivateSelf());
    // The third frame goes past the second wait, so "resumed" would be in the notes if the routine
    // had lived on.
    Step(3);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(host->disabled);
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
    // Showing the object again does not bring the routine back.
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(host->notes.size(), 2u);
}

TEST_F(EngineRoutine, DeactivationInsideAChildStopsTheWholeChain) {
    RoutineHost* host = NewHost();
    host->StartCoroutine(host->AwaitDeactivatingChild());
    // The child hides the object on frame one and is dropped at its next wait. Its co_return is
    // never reached, so the parent neither gets the 1 nor notes anything.
    Step(3);
    EXPECT_TRUE(host->notes.empty());
    EXPECT_EQ(host->result, 0);
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, WaitUntilResumesOnTheFrameAfterThePredicateHolds) {
    RoutineHost* host = NewHost();
    host->StartCoroutine(host->Until());
    Step(3);
    EXPECT_EQ(host->resumeFrame, 0u);
    // Three frames have passed with the flag down. The predicate is found true on the fourth,
    // hence startFrame + 4.
    host->flag = true;
    Step();
    EXPECT_EQ(host->resumeFrame, host->startFrame + 4);
}

TEST_F(EngineRoutine, StartingOnAnInactiveObjectIsRefusedWithAnErrorLine) {
    RoutineHost* host = NewHost();
    host->gameObject()->SetActive(false);
    Log::Clear();
    // An id of 0 means nothing was started. The frames after the object is shown again prove that
    // the start was dropped, not put off.
    EXPECT_EQ(host->StartCoroutine(host->Ticker()), 0u);
    EXPECT_EQ(Log::Lines().size(), 1u);
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_TRUE(host->notes.empty());
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, DestroyingTheOwnerFreesItsWaitingRoutines) {
    RoutineHost* host = NewHost();
    host->StartCoroutine(host->Ticker());
    host->StartCoroutine(host->AwaitNested());
    Step();
    engine->Destroy(host->gameObject());
    Step();
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
    // Goes on after the host is gone, when a routine left behind would resume with a dangling
    // this.
    Step(3);
}

} // namespace
} // namespace tf
