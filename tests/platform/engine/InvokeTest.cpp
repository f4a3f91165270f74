/*
 * Checks delayed and repeating calls made through Invoke, how they are cancelled, and what becomes
 * of them and of routines when their script or object is switched off or destroyed. A Delayer
 * script does the work and adds to a Counts record owned by the fixture, so results can be read
 * after the script is gone. Time moves only through Step and StepSeconds, with frames of 0.02 s,
 * so due times can be reckoned exactly.
 */
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {
namespace {

// Counts calls of two delayed operations and progress of one routine, in a record that outlives the script.
struct Counts {
    int a = 0;
    int b = 0;
    int ticks = 0;
};

class Delayer : public Script {
public:
    explicit Delayer(Counts& counts) : counts_(&counts) {}
    void OpA() { ++counts_->a; }
    void OpB() { ++counts_->b; }
    Routine Ticker() {
        for (;;) {
            co_await NextFrame{};
            ++counts_->ticks;
        }
    }

private:
    Counts* counts_;
};

class EngineInvoke : public test::EngineFixture {
protected:
    Delayer* NewDelayer() { return engine->CreateObject("delayer")->AddComponent<Delayer>(counts); }
    Counts counts;
};

TEST_F(EngineInvoke, TwoInvokesOfOneOperationBothRun) {
    Delayer* d = NewDelayer();
    d->Invoke(&Delayer::OpA, 0.1f);
    // A second request adds another call instead of replacing the first: none has run at 0.08 s,
    // both have by 0.12 s.
    d->Invoke(&Delayer::OpA, 0.1f);
    StepSeconds(0.08f);
    EXPECT_EQ(counts.a, 0);
    EXPECT_TRUE(d->IsInvoking(&Delayer::OpA));
    StepSeconds(0.04f);
    EXPECT_EQ(counts.a, 2);
    EXPECT_FALSE(d->IsInvoking(&Delayer::OpA));
    EXPECT_FALSE(d->IsInvoking());
}

struct CancelCase {
    const char* name;
    bool cancelAll;
    int a;
    int b;
    bool invokingAfter;
};

TEST_F(EngineInvoke, CancelInvokeOfAnOperationLeavesTheOthers) {
    const std::vector<CancelCase> cases = {
        {"CancelInvoke(OpA)", false, 0, 1, true},
        {"CancelInvoke()", true, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one record, so it must start from zero again.
        counts = {};
        Delayer* d = NewDelayer();
        d->Invoke(&Delayer::OpA, 0.1f);
        // A second OpA with a later due time shows that cancelling by operation removes all its
        // pending calls, not just the next one.
        d->Invoke(&Delayer::OpA, 0.2f);
        d->Invoke(&Delayer::OpB, 0.1f);
        EXPECT_TRUE(d->IsInvoking(&Delayer::OpA));
        EXPECT_TRUE(d->IsInvoking(&Delayer::OpB));
        if (c.cancelAll) d->CancelInvoke();
        else d->CancelInvoke(&Delayer::OpA);
        EXPECT_FALSE(d->IsInvoking(&Delayer::OpA));
        EXPECT_EQ(d->IsInvoking(&Delayer::OpB), c.invokingAfter);
        EXPECT_EQ(d->IsInvoking(), c.invokingAfter);
        // Goes past the latest due time, 0.2 s, so a call that survived its cancelling would be
        // counted.
        StepSeconds(0.3f);
        EXPECT_EQ(counts.a, c.a);
        EXPECT_EQ(counts.b, c.b);
    }
}

TEST_F(EngineInvoke, InvokeRepeatingRunsEveryIntervalUntilCancelled) {
    Delayer* d = NewDelayer();
    Step();
    d->InvokeRepeating(&Delayer::OpA, 0.1f, 0.05f); // due at 0.12, 0.17, 0.22, 0.27 ...
    // Four steps from 0.02 reach 0.10, before the first call. The fifth reaches 0.12, and nine
    // more reach 0.30, adding the calls due at 0.17, 0.22 and 0.27 to make four.
    Step(4);
    EXPECT_EQ(counts.a, 0);
    Step(1);
    EXPECT_EQ(counts.a, 1);
    Step(9); // t = 0.30
    EXPECT_EQ(counts.a, 4);
    EXPECT_TRUE(d->IsInvoking(&Delayer::OpA));
    d->CancelInvoke(&Delayer::OpA);
    // Another 0.2 s would have held further calls, so an unchanged count proves the repetition
    // ended.
    Step(10);
    EXPECT_EQ(counts.a, 4);
    EXPECT_FALSE(d->IsInvoking());
}

TEST_F(EngineInvoke, NegativeDelayCountsAsZero) {
    Delayer* d = NewDelayer();
    Step();
    d->Invoke(&Delayer::OpA, -5.f);
    // A repetition that started in the past would catch up one call per pass.
    d->InvokeRepeating(&Delayer::OpB, -1.f, 0.1f);
    Step();
    EXPECT_EQ(counts.a, 1);
    EXPECT_EQ(counts.b, 1);
    // The repetition counts from 0.02, so its second call is due at 0.12. These steps end at 0.10,
    // and more than one call would mean it was catching up.
    Step(3);
    EXPECT_EQ(counts.a, 1);
    EXPECT_EQ(counts.b, 1);
}

struct LifetimeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(Engine&, Delayer&);
    bool routineGoesOn;
    bool callRuns;
};

// Disabling the script alone leaves its routine running, while deactivating the object or its
// parent stops it. Delayed calls survive all three and are lost only with the script or its
// object.
TEST_F(EngineInvoke, DeactivationStopsRoutinesAndKeepsDelayedCalls) {
    const std::vector<LifetimeCase> cases = {
        {"object deactivated", [](Engine&, Delayer& d) { d.gameObject()->SetActive(false); }, false, true},
        {"parent deactivated", [](Engine&, Delayer& d) { d.transform().parent()->gameObject()->SetActive(false); },
         false, true},
        {"script disabled", [](Engine&, Delayer& d) { d.SetEnabled(false); }, true, true},
        {"object destroyed", [](Engine& e, Delayer& d) { e.Destroy(d.gameObject()); }, false, false},
        {"script destroyed", [](Engine& e, Delayer& d) { e.Destroy(&d); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counts = {};
        SceneObject* parent = engine->CreateObject("parent");
        auto* d = parent->CreateChild("delayer")->AddComponent<Delayer>(counts);
        d->StartCoroutine(d->Ticker());
        d->Invoke(&Delayer::OpA, 0.1f);
        Step();
        ASSERT_EQ(counts.ticks, 1);
        c.act(*engine, *d);
        StepSeconds(0.2f);
        // Sampled after the change has had time to settle, so one more step tells whether the
        // routine still advances.
        const int ticks = counts.ticks;
        Step();
        EXPECT_EQ(counts.ticks > ticks, c.routineGoesOn);
        EXPECT_EQ(counts.a, c.callRuns ? 1 : 0);
        // Clears away what the case left, such as the disabled script's endless routine, so that
        // the final counts can be zero.
        engine->Destroy(parent);
        Step();
    }
    EXPECT_EQ(engine->pendingInvokeCount(), 0u);
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
}

} // namespace
} // namespace tf
