// Cost of one engine frame: many scripts with an empty Update, and many pending delayed calls and routines.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"

#include <benchmark/benchmark.h>

namespace {

// A script that only takes part in the frame.
class EmptyUpdate : public tf::Script {
protected:
    void Update() override {}
};

// Holds delayed calls and routines that are not due during the run.
class Waiter : public tf::Script {
public:
    void Later() {}
    tf::Routine WaitLong() { co_await tf::WaitForSeconds{1e9}; }
    tf::Routine EveryFrame() {
        for (;;) co_await tf::NextFrame{};
    }
};

void BM_EngineFrame10kEmptyUpdates(benchmark::State& state) {
    tf::Log::SetEcho(false);
    tf::Engine engine;
    for (int i = 0; i < 10000; ++i) engine.CreateObject("object")->AddComponent<EmptyUpdate>();
    engine.Frame(0.02f);
    for (auto _ : state) engine.Frame(0.02f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EngineFrame10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_EngineFramePendingCallsAndRoutines(benchmark::State& state) {
    tf::Log::SetEcho(false);
    tf::Engine engine;
    auto* waiter = engine.CreateObject("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) {
        waiter->Invoke(&Waiter::Later, 1e9f);
        waiter->StartCoroutine(waiter->WaitLong());
    }
    engine.Frame(0.02f);
    for (auto _ : state) engine.Frame(0.02f);
}
BENCHMARK(BM_EngineFramePendingCallsAndRoutines)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame1kRoutinesResumingEachFrame(benchmark::State& state) {
    tf::Log::SetEcho(false);
    tf::Engine engine;
    auto* waiter = engine.CreateObject("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) waiter->StartCoroutine(waiter->EveryFrame());
    engine.Frame(0.02f);
    for (auto _ : state) engine.Frame(0.02f);
}
BENCHMARK(BM_EngineFrame1kRoutinesResumingEachFrame)->Unit(benchmark::kMicrosecond);

} // namespace
