#pragma once
// Command-line options of the tractorfarm executable.
#include <filesystem>
#include <string>

namespace tf::app {

// What the player or a test asked for on the command line.
struct Options {
    std::filesystem::path dataDir;     // persistent data folder; empty: $XDG_DATA_HOME/tractorfarm
    bool dataDirGiven = false;         // dataDir was asked for: a folder that cannot be used stops the game
    bool headless = false;             // run without a window
    int frames = -1;                   // frames to run before exiting; -1 runs until quit
    std::filesystem::path screenshot;  // PNG of the last frame (windowed only); empty: none
    std::string scene;                 // scene to start in, by name; empty: the splash (build index 0)
    std::filesystem::path inputScript; // pointer and key events to play into the window; empty: none
    int quality = -1;                  // graphics quality level 0..6 to start with; -1 keeps the default
    bool autopilot = false;            // play one level with the autopilot (headless) and print how it ended
    int level = 1;                     // the level the autopilot plays, 1..30
    std::string mode = "challange";    // the autopilot's game mode: "challange" or "free"
    std::filesystem::path recordDrive; // a scripted run's level driven by the autopilot, written here as
                                       // input-script lines; empty: the script alone plays
    bool offline = false;              // the network counts as unreachable (no ads): a run that plays the same
    std::string driveBy = "pad";       // what the recorded drive uses: "pad" or "touch"
};

// Parses argv into options. Returns false when the program should exit now with exitCode
// (after --help, --version or a usage error).
bool ParseCommandLine(int argc, char** argv, Options& options, int& exitCode);

// The default persistent data folder: $XDG_DATA_HOME/tractorfarm, or ~/.local/share/tractorfarm.
std::filesystem::path DefaultDataDir();

} // namespace tf::app
