// Frames a second of the windowed game at 1280 x 720 under Xvfb with Mesa's software renderer, per
// quality level (the render test scene and gameplay on level 1), and the time from start-up to the first
// drawn menu frame. The benchmark starts its own Xvfb display.
#include "platform/render/XvfbServer.h"

#include "app/GameServices.h"
#include "content/HudPrefabs.h"
#include "core/PrefsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PressButton.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr float kStep = 1.f / 60.f;

// One display for the whole run, stopped at exit; false when Xvfb cannot start.
bool UseXvfb(benchmark::State& state) {
    static tf::test::XvfbServer server;
    static const bool ready = [] {
        if (!server.ok()) return false;
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return true;
    }();
    if (!ready) state.SkipWithError(server.error().c_str());
    return ready;
}

// The game with its window, started in one scene.
struct WindowedGame {
    std::unique_ptr<tf::Engine> engine = std::make_unique<tf::Engine>(tf::EngineConfig{{}, false});
    tf::RenderSystem* renderer = nullptr;

    explicit WindowedGame(const char* scene) {
        tf::Log::SetEcho(false);
        tf::app::AddGameServices(*engine);
        renderer = tf::app::OpenGameWindow(*engine);
        engine->LoadScene(scene);
    }
};

// Frames a second of gameplay on level 1 of the challenge, driving: arg 0 is the quality level.
void BM_WindowedGameplayFrame(benchmark::State& state) {
    if (!UseXvfb(state)) return;
    tf::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    WindowedGame game("GamePlay");
    if (!game.renderer) {
        state.SkipWithError("no window");
        return;
    }
    tf::SettingsStore& store = game.engine->store();
    store.SetInt(tf::PrefsManager::level, 1);
    store.SetString(tf::PrefsManager::gameMode, "challange");
    game.engine->RunFrames(2, kStep);
    tf::ui::PressButton(*game.engine, tf::content::HudButtons::kContinue);
    game.engine->RunFrames(360, kStep); // past the level's opening shot: the follow camera's view from here on
    for (auto _ : state) game.engine->Frame(kStep);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = game.renderer->drawCalls();
}
BENCHMARK(BM_WindowedGameplayFrame)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames a second of the render test scene: arg 0 is the quality level.
void BM_WindowedFrame(benchmark::State& state) {
    if (!UseXvfb(state)) return;
    tf::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    WindowedGame game("RenderTest");
    if (!game.renderer) {
        state.SkipWithError("no window");
        return;
    }
    game.engine->RunFrames(10, kStep); // scene built, GPU data uploaded
    for (auto _ : state) game.engine->Frame(kStep);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = game.renderer->drawCalls();
}
BENCHMARK(BM_WindowedFrame)->Arg(1)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

// From creating the engine to the first frame of the main menu shown in the window.
void BM_StartUpToMenuFrame(benchmark::State& state) {
    if (!UseXvfb(state)) return;
    tf::QualitySettings::SetQualityLevel(tf::QualitySettings::kDefaultLevel);
    for (auto _ : state) {
        WindowedGame game("MainMenu");
        game.engine->Frame(kStep); // the load takes effect and the first menu frame is drawn and shown
    }
}
BENCHMARK(BM_StartUpToMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
