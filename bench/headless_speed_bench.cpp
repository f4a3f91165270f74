// Headless play speed: every level played through by the autopilot (simulated seconds per CPU second), and
// the cost of one mid-level frame (scripts, physics, triggers, HUD) on the levels that play slowest.
#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "content/GameScenes.h"
#include "content/GameStatics.h"
#include "content/HudPrefabs.h"
#include "content/SynthSounds.h"
#include "core/PrefsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/InputModule.h"
#include "platform/net/NetModule.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tf;

constexpr float kStep = 0.02f;
constexpr int kGameplayScene = 2;
// Frames played before frames are timed: past the level's opening shot, into the work.
constexpr int kWarmFrames = 400;

std::unique_ptr<Engine> HeadlessEngine() {
    Log::SetEcho(false);
    content::ResetGameStatics();
    auto engine = std::make_unique<Engine>();
    engine->AddModule<AudioSystem>();
    engine->AddModule<InputModule>();
    NetModule::Of(*engine).reachable = false;
    content::RegisterGameScenes(engine->scenes());
    content::SynthSounds::Get();
    return engine;
}

// Every level from the scene load to its complete panel.
void BM_HeadlessLevel(benchmark::State& state) {
    auto engine = HeadlessEngine();
    LevelRunOptions options;
    options.level = static_cast<int>(state.range(0));
    options.continueButton = content::HudButtons::kContinue;
    double simulated = 0.0;
    for (auto _ : state) {
        const LevelRunReport report = PlayLevel(*engine, options);
        if (report.outcome != RunOutcome::Complete) state.SkipWithError("the level was not completed");
        simulated += kStep * report.frames;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessLevel)->DenseRange(1, 30)->Iterations(2)->Unit(benchmark::kMillisecond);

// Loads the level with the autopilot driving and plays the warm-up frames.
Ref<Autopilot> StartLevel(Engine& engine, int level) {
    PrefsManager::SetCurrentLevel(level);
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetCoinMode(0);
    PrefsManager::SetLevelMode((level - 1) / 10);
    engine.LoadScene(kGameplayScene);
    engine.Frame(kStep);
    auto* pilot = engine.CreateObject("Autopilot")->AddComponent<Autopilot>();
    pilot->continueButton = content::HudButtons::kContinue;
    engine.RunFrames(kWarmFrames, kStep);
    return Ref<Autopilot>(pilot);
}

// One 0.02 s frame in the middle of a level; the level starts again when the autopilot has finished it.
void BM_HeadlessFrame(benchmark::State& state) {
    auto engine = HeadlessEngine();
    const int level = static_cast<int>(state.range(0));
    Ref<Autopilot> pilot = StartLevel(*engine, level);
    for (auto _ : state) {
        if (!pilot || pilot->outcome() != RunOutcome::Running) {
            state.PauseTiming();
            pilot = StartLevel(*engine, level);
            state.ResumeTiming();
        }
        engine->Frame(kStep);
    }
}
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(7)->Arg(11)->Arg(21)->Unit(benchmark::kMicrosecond);

} // namespace
