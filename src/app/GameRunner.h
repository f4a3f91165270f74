#pragma once
// Runs the game for the parsed command line.
#include "app/CommandLine.h"

namespace tf::app {

// Creates the engine, registers the scenes, loads the splash and runs frames. Returns the exit code.
int Run(const Options& options);

} // namespace tf::app
