// The gameplay scene headless: how long building it for a level takes, how fast the autopilot plays each
// level through, with where its frames' time goes, and the cost of one mid-level frame.
#include "HeadlessGame.h"
#include "autopilot/Autopilot.h"
#include "autopilot/LevelRun.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tf;

constexpr float kStep = 0.02f;
constexpr int kGameplayScene = 2;
// Frames played before single frames are timed: past the level's opening shot, into the work.
constexpr int kWarmFrames = 400;

// Building the scene and running its first frame (the level shown, the HUD up).
void BM_GameplaySceneLoad(benchmark::State& state) {
    auto engine = bench::HeadlessGame();
    PrefsManager::SetCurrentLevel(static_cast<int>(state.range(0)));
    PrefsManager::SetGameMode("challange");
    for (auto _ : state) {
        engine->LoadScene(kGameplayScene);
        engine->Frame(kStep);
    }
}
BENCHMARK(BM_GameplaySceneLoad)->Arg(1)->Arg(18)->Unit(benchmark::kMillisecond);

// A whole level inside this process (no start-up or exit), from the scene load to the level complete panel,
// at the 0.02 s fixed step. Counters: simulated
// seconds per wall second, and the mean frame's milliseconds in scripts, physics and triggers and in all.
void BM_GameplayLevelInProcess(benchmark::State& state) {
    auto engine = bench::HeadlessGame();
    LevelRunOptions options;
    options.level = static_cast<int>(state.range(0));
    options.continueButton = content::HudButtons::kContinue;
    double simulated = 0.0;
    FramePhaseTimer& phases = engine->phases();
    phases.SetEnabled(true);
    phases.Reset();
    for (auto _ : state) {
        const LevelRunReport report = PlayLevel(*engine, options);
        if (report.outcome != RunOutcome::Complete) state.SkipWithError("the level was not completed");
        simulated += kStep * report.frames;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    const double frames = static_cast<double>(phases.frames());
    auto perFrameMs = [&](double seconds) { return frames > 0 ? seconds * 1e3 / frames : 0.0; };
    state.counters["scripts_ms"] = perFrameMs(phases.Seconds(FramePhase::Scripts));
    state.counters["physics_ms"] = perFrameMs(phases.Seconds(FramePhase::Physics));
    state.counters["triggers_ms"] = perFrameMs(phases.Seconds(FramePhase::Triggers));
    state.counters["frame_ms"] = perFrameMs(phases.FrameSeconds());
}
BENCHMARK(BM_GameplayLevelInProcess)->DenseRange(1, 30)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    auto engine = bench::HeadlessGame();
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
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(5)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace
