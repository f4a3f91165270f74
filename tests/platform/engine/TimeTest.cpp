/*
 * Steps the engine with chosen frame lengths and time scales and checks how game time, fixed
 * steps, waits and delayed calls follow. Probe scripts count their own hooks and note the delta
 * seen in each; the tests compare those counts with Time. Frame time is scaled, gathered up and
 * spent in fixed steps of 0.02 s before Update runs, and what is left carries over to the next
 * frame.
 */
#include "platform/engine/Time.h"
#include "common/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {
namespace {

// Records how many fixed steps ran before each Update, and the step seen there.
class StepCounter : public Script {
public:
    std::vector<int> stepsPerFrame;
    std::vector<float> deltaInFixed;
    std::vector<float> deltaInUpdate;

protected:
    void FixedUpdate() override {
        ++steps_;
        deltaInFixed.push_back(Time::deltaTime());
    }
    void Update() override {
        // Reads the count and sets it back to 0 in one go, so each entry holds just the fixed
        // steps since the previous Update.
        stepsPerFrame.push_back(std::exchange(steps_, 0));
        deltaInUpdate.push_back(Time::deltaTime());
    }

private:
    int steps_ = 0;
};

struct StepCase {
    const char* name;
    float frameStep;
    std::vector<int> steps;
};

class EngineTime : public test::EngineFixture {};

TEST_F(EngineTime, FrameStepsAreConsumedInWholeFixedSteps) {
    // With 0.05 s frames, the first runs 2 steps and leaves 0.01 s, so the second has 0.06 s and
    // runs 3. A stall counts as 0.333 s: 16 steps leave 0.013 s, and the next frame's 0.346 s
    // gives 17.
    const std::vector<StepCase> cases = {
        {"0.05 s frames", 0.05f, {2, 3, 2, 3}},
        {"one step a frame", 0.02f, {1, 1, 1}},
        {"short frames", 0.01f, {0, 1, 0, 1}},
        {"stall capped at 0.333 s", 1.0f, {16, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that no unspent time from the one before shifts the step
        // counts.
        engine = std::make_unique<Engine>();
        auto* counter = engine->CreateObject("counter")->AddComponent<StepCounter>();
        Step(static_cast<int>(c.steps.size()), c.frameStep);
        EXPECT_EQ(counter->stepsPerFrame, c.steps);
        for (float d : counter->deltaInFixed) EXPECT_FLOAT_EQ(d, 0.02f);
        for (float d : counter->deltaInUpdate) EXPECT_FLOAT_EQ(d, std::min(c.frameStep, 0.333f));
    }
}

// Everything that should stop or go on at time scale 0, counted.
class FreezeProbe : public Script {
public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    int nextFrames = 0;
    int endOfFrames = 0;
    int delayedCalls = 0;
    bool secondsWaitDone = false;
    // Starts at a value no frame can produce, so the check for a delta of 0 also proves that
    // Update ran.
    float lastDelta = -1.f;

    void Delayed() { ++delayedCalls; }
    void Begin() {
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryEndOfFrame());
        StartCoroutine(AfterSeconds());
        Invoke(&FreezeProbe::Delayed, 0.1f);
    }

protected:
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
    }
    void LateUpdate() override { ++lateUpdates; }

private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++nextFrames;
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            ++endOfFrames;
        }
    }
    Routine AfterSeconds() {
        co_await WaitForSeconds{0.1};
        secondsWaitDone = true;
    }
};

TEST_F(EngineTime, TimeScaleZeroFreezesGameTimeWhileFramesGoOn) {
    auto* p = engine->CreateObject("probe")->AddComponent<FreezeProbe>();
    // This one frame at normal speed is why updates and lateUpdates end at 21 after the 20 frozen
    // frames, while nextFrames, begun after it, ends at 20.
    Step();
    p->Begin();
    Time::SetTimeScale(0.f);
    const double frozenAt = Time::time();
    const double unscaledBefore = Time::unscaledTime();
    const int fixedBefore = p->fixedUpdates;
    const int endOfFramesBefore = p->endOfFrames;

    Step(20); // 0.4 s of real time
    EXPECT_EQ(p->fixedUpdates, fixedBefore);
    EXPECT_EQ(p->delayedCalls, 0);
    EXPECT_FALSE(p->secondsWaitDone);
    EXPECT_DOUBLE_EQ(Time::time(), frozenAt);
    EXPECT_FLOAT_EQ(p->lastDelta, 0.f);
    EXPECT_NEAR(Time::unscaledTime() - unscaledBefore, 0.4, 1e-5);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_EQ(p->updates, 21);
    EXPECT_EQ(p->lateUpdates, 21);
    EXPECT_EQ(p->nextFrames, 20);
    EXPECT_EQ(p->endOfFrames - endOfFramesBefore, 20);

    Time::SetTimeScale(1.f);
    // Four frames bring 0.08 s of game time, short of the 0.1 s asked for; two more make 0.12 s.
    // The exact fifth frame is left out because rounding could tip it either way.
    Step(4);
    EXPECT_EQ(p->delayedCalls, 0);
    EXPECT_FALSE(p->secondsWaitDone);
    Step(2);
    EXPECT_EQ(p->delayedCalls, 1);
    EXPECT_TRUE(p->secondsWaitDone);
}

TEST_F(EngineTime, HalfTimeScaleHalvesGameTimeAndFixedSteps) {
    auto* counter = engine->CreateObject("counter")->AddComponent<StepCounter>();
    Time::SetTimeScale(0.5f);
    Step(4);
    // Each 0.02 s frame adds 0.01 s of game time, so a fixed step falls due on every second frame.
    EXPECT_EQ(counter->stepsPerFrame, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_NEAR(Time::time(), 0.04, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.08, 1e-6);
}

TEST_F(EngineTime, NegativeTimeScaleIsRefusedWithAnErrorLine) {
    // Starting from 0.5 tells keeping the old scale apart from falling back to 1.
    Time::SetTimeScale(0.5f);
    Log::Clear();
    Time::SetTimeScale(-1.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
}

} // namespace
} // namespace tf
