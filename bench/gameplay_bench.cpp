// The gameplay scene headless: how long building it for a level takes, and how fast a level plays with the
// autopilot driving (simulated seconds per wall second = 0.02 s / time per frame).
#include "autopilot/Autopilot.h"
#include "content/GameScenes.h"
#include "content/GameStatics.h"
#include "content/HudPrefabs.h"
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

std::unique_ptr<Engine> GameEngine(int level) {
    Log::SetEcho(false);
    content::ResetGameStatics();
    auto engine = std::make_unique<Engine>();
    engine->AddModule<AudioSystem>();
    engine->AddModule<InputModule>();
    NetModule::Of(*engine).reachable = false;
    content::RegisterGameScenes(engine->scenes());
    PrefsManager::SetCurrentLevel(level);
    PrefsManager::SetGameMode("challange");
    return engine;
}

// Building the scene and running its first frame (the level shown, the HUD up).
void BM_GameplaySceneLoad(benchmark::State& state) {
    auto engine = GameEngine(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine->LoadScene(kGameplayScene);
        engine->Frame(kStep);
    }
}
BENCHMARK(BM_GameplaySceneLoad)->Arg(1)->Arg(18)->Unit(benchmark::kMillisecond);

// One 0.02 s frame of a level under way, the autopilot at the wheel; the counter is simulated seconds per
// wall second.
void BM_GameplayFrame(benchmark::State& state) {
    auto engine = GameEngine(static_cast<int>(state.range(0)));
    engine->LoadScene(kGameplayScene);
    engine->Frame(kStep);
    auto* pilot = engine->CreateObject("Autopilot")->AddComponent<Autopilot>();
    pilot->continueButton = content::HudButtons::kContinue;
    engine->RunFrames(static_cast<int>(state.range(1)), kStep);
    for (auto _ : state) engine->Frame(kStep);
    state.counters["sim_s_per_s"] = benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Level 1 among the 210 bushes with the planer, level 7 cutting with the harvester, level 8 loading.
BENCHMARK(BM_GameplayFrame)->Args({1, 700})->Args({7, 1500})->Args({8, 1000})->Unit(benchmark::kMicrosecond);

} // namespace
