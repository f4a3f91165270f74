#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace tf::app {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tractorfarm";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tractorfarm";
    return std::filesystem::current_path() / "tractorfarm-data";
}

bool ParseCommandLine(int argc, char** argv, Options& options, int& exitCode) {
    CLI::App cli{"Tractor farming game: plane, plow, sow, water, spray, harvest, cart and sell across thirty missions."};
    cli.set_version_flag("--version", std::string("tractorfarm ") + TF_VERSION);
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Folder for saved settings, downloads and screenshots (default here: " + DefaultDataDir().string() + ")")
        ->type_name("DIR");
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Save the last frame as a PNG file (needs --frames)")->type_name("FILE");
    cli.add_option("--scene", options.scene, "Start in this scene instead of the splash")->type_name("NAME");
    std::string inputScript;
    cli.add_option("--input-script", inputScript, "Play the pointer and key events of this file into the window")
        ->type_name("FILE");
    cli.add_option("--quality", options.quality, "Graphics quality level to start with (1 low, 3 medium, 6 high)")
        ->check(CLI::Range(0, 6))
        ->type_name("LEVEL");
    cli.add_flag("--autopilot", options.autopilot, "Play one level with the autopilot (in the window unless --headless) and print how it ended");
    cli.add_option("--level", options.level, "Level the autopilot plays")->check(CLI::Range(1, 30));
    cli.add_option("--mode", options.mode, "Game mode of the autopilot's run")->check(CLI::IsMember({"challange", "free"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return false;
    }
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    options.screenshot = screenshot;
    options.inputScript = inputScript;
    if (!options.screenshot.empty() && (options.headless || options.frames < 1)) {
        std::fprintf(stderr, "--screenshot needs a window and --frames N (N >= 1)\n");
        exitCode = 2;
        return false;
    }
    if (!options.inputScript.empty() && options.headless) {
        std::fprintf(stderr, "--input-script needs a window\n");
        exitCode = 2;
        return false;
    }
    if (options.autopilot && !options.inputScript.empty()) {
        std::fprintf(stderr, "--input-script cannot be played into an autopilot run\n");
        exitCode = 2;
        return false;
    }
    return true;
}

} // namespace tf::app
