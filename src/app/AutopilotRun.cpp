#include "app/AutopilotRun.h"

#include "app/GameServices.h"

#include "autopilot/LevelRun.h"
#include "content/HudPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/net/Application.h"
#include "platform/net/NetModule.h"
#include "platform/render/RenderSystem.h"

#include <cstdio>

namespace tf::app {
namespace {
constexpr float kPictureStep = 0.02f;
constexpr int kSettleFrames = 250;
} // namespace

int RunAutopilot(Engine& engine, const Options& options) {
    RenderSystem* window = nullptr;
    if (options.headless) {
        AddHeadlessServices(engine);
    } else if (!(window = OpenGameWindow(engine))) {
        return 1;
    }
    // The run stays offline (no ads, no rate offer at the finish), so it plays the same on every machine.
    NetModule::Of(engine).reachable = false;
    LevelRunOptions run;
    run.level = options.level;
    run.mode = options.mode;
    const bool free = options.mode == "free";
    run.coinMode = free;
    run.goal = free ? AutopilotGoal::FreeDrive : AutopilotGoal::Complete;
    run.continueButton = content::HudButtons::kContinue;
    run.rateLaterButton = content::HudButtons::kRateLater;
    run.flyButton = content::HudButtons::kFly;
    if (window) {
        run.beforeFrame = [&](int frame) {
            if (window->quitRequested() || Application::quitRequested()) return false;
            if (options.frames < 0) return true;
            if (frame + 1 == options.frames && !options.screenshot.empty())
                window->RequestScreenshot(options.screenshot);
            return frame < options.frames;
        };
    }
    const LevelRunReport report = PlayLevel(engine, run);
    // A run that ended before frame N leaves its result on screen: the picture is taken once the result panel
    // has settled (its counters run up and its buttons show).
    if (window && !options.screenshot.empty() && !window->screenshotSaved()) {
        for (int i = 0; i < kSettleFrames && !window->quitRequested(); ++i) engine.Frame(kPictureStep);
        window->RequestScreenshot(options.screenshot);
        engine.Frame(kPictureStep);
    }
    std::printf("%s\n", FormatReport(run, report).c_str());
    std::fflush(stdout);
    if (window && !options.screenshot.empty()) return window->screenshotSaved() ? 0 : 3;
    const RunOutcome expected = free ? RunOutcome::TimeUp : RunOutcome::Complete;
    return report.outcome == expected ? 0 : 1;
}

} // namespace tf::app
