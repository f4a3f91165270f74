#include "app/GameRunner.h"

#include "app/AutopilotRun.h"
#include "app/EventPilot.h"
#include "app/GameServices.h"
#include "frontend/MainMenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/net/Application.h"
#include "platform/net/NetModule.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiScriptTargets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

namespace tf::app {
namespace {

// Frames of a headless run without --frames.
constexpr int kDefaultHeadlessFrames = 600;
constexpr float kFixedStep = 1.f / 60.f;
// Long enough to be read at the start, short enough not to stay over the menus.
constexpr float kNoticeSeconds = 8.f;
// Frames a recorded drive's run goes on past the level's end: the result panel shows two seconds after it.
constexpr int kResultFrames = 180;

bool StartScene(Engine& engine, const Options& options) {
    if (options.scene.empty()) {
        engine.LoadScene(0);
        return true;
    }
    if (!engine.scenes().Find(options.scene)) {
        Log::Error("No scene named " + options.scene);
        return false;
    }
    engine.LoadScene(options.scene);
    return true;
}

int RunHeadless(Engine& engine, const Options& options) {
    AddHeadlessServices(engine);
    const int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) engine.Frame(kFixedStep);
    Log::Info("Ran " + std::to_string(frames) + " frames; active scene " + std::to_string(engine.activeSceneIndex()));
    return 0;
}

int RunWindowed(Engine& engine, const Options& options) {
    RenderSystem* window = OpenGameWindow(engine);
    if (!window) return 1;
    RenderSystem& renderer = *window;
    EventPilot* pilot = nullptr;
    if (!options.inputScript.empty()) {
        auto steps = InputScript::Load(options.inputScript);
        if (!steps) return 2;
        if (auto* input = engine.GetModule<InputModule>()) input->KeepFocus();
        auto& script = renderer.AddLayer(
            std::make_unique<InputScript>(std::move(*steps), std::make_unique<ui::UiScriptTargets>(engine)));
        if (!options.recordDrive.empty()) {
            const auto hands = options.driveBy == "touch" ? EventPilot::Hands::Touch : EventPilot::Hands::Pad;
            pilot = &renderer.AddLayer(std::make_unique<EventPilot>(engine, script, hands));
        }
    }

    // A fixed count of frames (tests, screenshots) runs at a fixed step as fast as it can; play runs
    // on the clock, at most at the display's rate.
    const bool counted = options.frames >= 0;
    using Clock = std::chrono::steady_clock;
    const auto framePeriod = std::chrono::duration<double>(1.0 / renderer.refreshRate());
    auto last = Clock::now();
    int frame = 0;
    int afterDrive = 0;
    for (; !counted || frame < options.frames; ++frame) {
        if (counted && frame + 1 == options.frames && !options.screenshot.empty())
            renderer.RequestScreenshot(options.screenshot);
        const auto now = Clock::now();
        const float dt = counted ? kFixedStep : std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Frame(dt);
        if (renderer.quitRequested() || Application::quitRequested()) break;
        // A recorded drive is over once the level is decided and its result has shown.
        if (pilot && pilot->finished() && ++afterDrive > kResultFrames) break;
        if (!counted) std::this_thread::sleep_until(now + framePeriod - std::chrono::milliseconds(1));
    }
    if (pilot && !pilot->Save(options.recordDrive)) return 1;
    // A run for a picture that ends without it has failed, whatever stopped it.
    if (!options.screenshot.empty() && !renderer.screenshotSaved()) {
        Log::Error("No screenshot written: the run stopped at frame " +
                   std::to_string(std::min(frame + 1, options.frames)) + " of " + std::to_string(options.frames));
        return 3;
    }
    return 0;
}

} // namespace

int Run(const Options& options) {
    // A folder asked for must work before anything starts; the default one failing still lets the game be played.
    const std::optional<std::string> unusable = Files::UnusableFolder(options.dataDir);
    if (unusable && options.dataDirGiven) {
        std::fprintf(stderr, "--data-dir: %s\n", unusable->c_str());
        return 2;
    }
    Engine engine(EngineConfig{options.dataDir, options.headless});
    AddGameServices(engine);
    if (unusable || engine.store().File().empty()) {
        const std::string notice =
            "Progress will not be saved: " + unusable.value_or("the settings file cannot be opened");
        Log::Error(notice);
        ui::Toast::Show(notice, kNoticeSeconds);
    }
    if (options.quality >= 0) {
        QualitySettings::SetQualityLevel(options.quality);
        MainMenuManager::qualityForRun = options.quality;
    }
    // Whether a probe of the network answers, and how soon, is up to the machine and its clock.
    if (options.offline) NetModule::Of(engine).reachable = false;
    if (options.autopilot) return RunAutopilot(engine, options);
    if (!StartScene(engine, options)) return 2;
    return options.headless ? RunHeadless(engine, options) : RunWindowed(engine, options);
}

} // namespace tf::app
