/*
 * Pins down the order of hooks, physics, routines and delayed calls within a frame, and when a
 * script awakes and starts. Scripts and a physics marker write to one shared log, which the tests
 * compare whole, so an extra or misplaced entry fails as surely as a missing one. Awake and
 * OnEnable can run at once, outside a frame, while Start waits for the next frame, so the log is
 * often checked both before and after Step().
 */
#include "platform/engine/RecordingFixture.h"

namespace tf {
namespace {

using test::CallLog;
using test::CallRecorder;
using test::IndexOf;

// Marks each physics step in the log, to place it among the script hooks.
class StepMarker : public EngineModule {
public:
    explicit StepMarker(CallLog& log) : log_(&log) {}
    void PhysicsStep(float) override { log_->push_back("physics"); }

private:
    CallLog* log_;
};

// Walks one routine through every wait kind and schedules delayed calls, so one log shows the whole frame.
class OrderProbe : public CallRecorder {
public:
    using CallRecorder::CallRecorder;
    void Delayed() { Note("Delayed"); }

protected:
    // The routine runs as far as its first wait inside this call. As that happens in frame 1, its
    // NextFrame entry appears in frame 2.
    void Start() override {
        CallRecorder::Start();
        StartCoroutine(Walk());
    }
    // In frame 2 a call with zero delay runs later in the same frame, after Update and before
    // LateUpdate. In frame 3 the destroy lets the rest of the frame finish first.
    void Update() override {
        CallRecorder::Update();
        ++updates_;
        if (updates_ == 2) Invoke(&OrderProbe::Delayed, 0.f);
        if (updates_ == 3) engine().Destroy(gameObject());
    }
    // Frame 2 is at 0.04 s, so this call is due at 0.05 and frame 3, at 0.06, runs it.
    void LateUpdate() override {
        CallRecorder::LateUpdate();
        // Due at the next fixed step, before that frame's Update.
        if (updates_ == 2) Invoke(&OrderProbe::Delayed, 0.01f);
    }

private:
    // One wait of each kind: the first resumes after Update in frame 2, the second after the
    // physics step in frame 3, and the last after LateUpdate of frame 3, just before the object is
    // destroyed.
    Routine Walk() {
        co_await NextFrame{};
        Note("routine.NextFrame");
        co_await WaitForFixedUpdate{};
        Note("routine.FixedUpdate");
        co_await WaitForEndOfFrame{};
        Note("routine.EndOfFrame");
    }
    int updates_ = 0;
};

class EngineFrameOrder : public test::RecordingFixture {};

TEST_F(EngineFrameOrder, HooksRoutinesAndDelayedCallsRunInFrameOrder) {
    engine->AddModule<StepMarker>(log);
    engine->CreateObject("probe")->AddComponent<OrderProbe>(log, "p");
    // Outside a batch, adding to an active object wakes the script at once.
    EXPECT_EQ(log, (CallLog{"p.Awake", "p.OnEnable"}));

    log.clear();
    Step(); // 0.02 s: one fixed step a frame
    EXPECT_EQ(log, (CallLog{"p.Start", "p.FixedUpdate", "physics", "p.Update", "p.LateUpdate"}));

    log.clear();
    Step();
    EXPECT_EQ(log,
              (CallLog{"p.FixedUpdate", "physics", "p.Update", "p.routine.NextFrame", "p.Delayed", "p.LateUpdate"}));

    log.clear();
    Step();
    EXPECT_EQ(log, (CallLog{"p.FixedUpdate", "physics", "p.routine.FixedUpdate", "p.Delayed", "p.Update",
                            "p.LateUpdate", "p.routine.EndOfFrame", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(engine->Find("probe"), nullptr);
}

TEST_F(EngineFrameOrder, EveryAwakeOfABuiltSceneRunsBeforeAnyStart) {
    engine->scenes().Register(0, "order", [this](Engine& e) {
        for (const char* name : {"a", "b", "c"}) {
            SceneObject* o = e.CreateObject(name);
            o->AddComponent<CallRecorder>(log, std::string(name) + "1");
            o->CreateChild("child")->AddComponent<CallRecorder>(log, std::string(name) + "2");
        }
    });
    engine->LoadScene(0);
    Step();

    size_t lastAwake = 0;
    // Starts past the last entry so that std::min can bring it down to the earliest Start.
    size_t firstStart = log.size();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].ends_with(".Awake")) lastAwake = i;
        if (log[i].ends_with(".Start")) firstStart = std::min(firstStart, i);
    }
    // Three objects with a script each on themselves and on their child make six. Without this
    // count, a log with no Start at all would pass the next check.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.ends_with(".Start"); }), 6);
    EXPECT_LT(lastAwake, firstStart);
    for (const char* label : {"a1", "a2", "b1", "b2", "c1", "c2"}) {
        SCOPED_TRACE(label);
        const std::string l = label;
        // IndexOf gives log.size() for a missing entry, so a missing Awake fails here too.
        EXPECT_LT(IndexOf(log, l + ".Awake"), IndexOf(log, l + ".OnEnable"));
        EXPECT_LT(IndexOf(log, l + ".OnEnable"), IndexOf(log, l + ".Start"));
        EXPECT_LT(IndexOf(log, l + ".Start"), IndexOf(log, l + ".Update"));
    }
}

TEST_F(EngineFrameOrder, DisabledScriptAwakesButGetsNoEnableOrStartUntilEnabled) {
    CallRecorder* script = nullptr;
    {
        // The batch holds back waking until it goes out of scope. Without it, AddComponent would
        // log Awake and OnEnable before SetEnabled(false) was reached.
        auto batch = engine->BatchActivation();
        script = engine->CreateObject("o")->AddComponent<CallRecorder>(log, "s");
        script->SetEnabled(false);
    }
    Step(3);
    EXPECT_EQ(log, (CallLog{"s.Awake"}));

    log.clear();
    script->SetEnabled(true);
    // OnEnable runs inside SetEnabled, while Start waits for the next frame.
    EXPECT_EQ(log, (CallLog{"s.OnEnable"}));
    Step();
    EXPECT_EQ(log, (CallLog{"s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST_F(EngineFrameOrder, ScriptOnAnInactiveObjectWaitsForActivationToAwake) {
    SceneObject* o = engine->CreateObject("o");
    o->SetActive(false);
    o->AddComponent<CallRecorder>(log, "s");
    Step(2);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (CallLog{"s.Awake", "s.OnEnable"}));
}

// Counts its starts and updates; checks Start always came first.
class StartProbe : public Script {
public:
    int starts = 0;
    int updates = 0;
    bool updateBeforeStart = false;

protected:
    void Start() override { ++starts; }
    void Update() override {
        // Remembers the wrong order in a flag, since starts alone would look right by the end of
        // the test.
        if (starts == 0) updateBeforeStart = true;
        ++updates;
    }
};

TEST_F(EngineFrameOrder, StartRunsOnceBeforeTheFirstUpdateAndSurvivesReenabling) {
    SceneObject* o = engine->CreateObject("o");
    auto* s = o->AddComponent<StartProbe>();
    Step(3);
    s->SetEnabled(false);
    Step(2);
    s->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    Step(2);
    EXPECT_EQ(s->starts, 1);
    // Three updates before disabling, none in the two disabled frames and two after. Toggling the
    // object between frames costs no update.
    EXPECT_EQ(s->updates, 5);
    EXPECT_FALSE(s->updateBeforeStart);
}

// Adds a recorded script to a new object during its first Update.
class Spawner : public Script {
public:
    explicit Spawner(CallLog& log) : log_(&log) {}

protected:
    void Update() override {
        if (spawned_) return;
        // Set once so that later frames add no second object.
        spawned_ = true;
        engine().CreateObject("spawned")->AddComponent<CallRecorder>(*log_, "new");
        log_->push_back("spawned");
    }

private:
    CallLog* log_;
    bool spawned_ = false;
};

TEST_F(EngineFrameOrder, ScriptAddedDuringUpdateStartsOnTheNextFrame) {
    engine->CreateObject("spawner")->AddComponent<Spawner>(log);
    Step();
    // Awake and OnEnable come before the marker because they run inside AddComponent. The new
    // script gets no Update or LateUpdate in the frame that made it.
    EXPECT_EQ(log, (CallLog{"new.Awake", "new.OnEnable", "spawned"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (CallLog{"new.Start", "new.FixedUpdate", "new.Update", "new.LateUpdate"}));
}

} // namespace
} // namespace tf
