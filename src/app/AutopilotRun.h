#pragma once
// The headless autopilot run of the command line: one level played by the autopilot, one line printed.
#include "app/CommandLine.h"

namespace tf {
class Engine;
}

namespace tf::app {

// Plays options.level in options.mode, offline (free drive collects the coins of the coin variant), and prints the
// outcome, the time used and allowed, the saved coins and "UNLOCKLEVEL". Returns 0 when the run ended as it
// should (the level complete in challenge play, the time-up dialog in free drive), 1 otherwise.
int RunAutopilot(Engine& engine, const Options& options);

} // namespace tf::app
