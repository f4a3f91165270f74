#include "app/AutopilotRun.h"

#include "autopilot/LevelRun.h"
#include "content/HudPrefabs.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetModule.h"
#include "platform/ui/RecordingGuiModule.h"

#include <cstdio>

namespace tf::app {

int RunAutopilot(Engine& engine, const Options& options) {
    engine.AddModule<AudioSystem>();
    engine.AddModule<RecordingGuiModule>(engine);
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
    const LevelRunReport report = PlayLevel(engine, run);
    std::printf("%s\n", FormatReport(run, report).c_str());
    std::fflush(stdout);
    const RunOutcome expected = free ? RunOutcome::TimeUp : RunOutcome::Complete;
    return report.outcome == expected ? 0 : 1;
}

} // namespace tf::app
