#pragma once
// The autopilot run of the command line: one level played by the autopilot, one line printed.
#include "app/CommandLine.h"

namespace tf {
class Engine;
} // namespace tf

namespace tf::app {

// Plays options.level in options.mode, offline (free drive collects the coins of the coin variant), and prints the
// outcome, the time used and allowed, the saved coins and "UNLOCKLEVEL". Returns 0 when the run ended as it
// should (the level complete in challenge play, the time-up dialog in free drive), 1 otherwise. Without --headless
// the run is drawn in the game window at the fixed step; --frames N stops it at frame N (saving --screenshot
// there, or on the run's last frame when it ends sooner; exit code 3 when none was written), which shows a
// level in progress or its result.
int RunAutopilot(Engine& engine, const Options& options);

} // namespace tf::app
