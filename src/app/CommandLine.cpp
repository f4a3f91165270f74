/*
 * Turns the command line into Options, or into a message and an exit code. CLI11 does the parsing,
 * with validators that check one value at a time and word their own refusals. Rules that involve
 * two options are checked after the parse, in a fixed order, and the first one broken is the one
 * reported. Only then does the caller get true and may start the game.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace tf::app {
namespace {

// The refused value as shown back: cut short, so a pasted megabyte does not come back as the message.
std::string Shown(const std::string& text) {
    // A 30-character value comes back as its first 24 characters and three dots, in quotes; one of
    // exactly 24 is shown whole.
    return "\"" + (text.size() > 24 ? text.substr(0, 24) + "..." : text) + "\"";
}

// A whole number in [lo, hi]; anything else is refused with one short sentence naming the range.
CLI::Validator WholeNumber(long long lo, long long hi) {
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    // For CLI11 an empty string from the validator means accepted, and any other text is the
    // refusal. The bounds are captured by value because the validator is used after this function
    // has returned.
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            long long value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The end test refuses "12x", where parsing stops at the x, and the error test refuses
            // "abc" or a number too big for long long. With bounds 1 and 30, "30" passes and "31"
            // does not.
            if (ec == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi) return {};
            return "takes a whole number from " + range + ", not " + Shown(text);
        },
        range, "");
}

// One of the given words.
CLI::Validator OneOf(std::string first, std::string second) {
    const std::string allowed = first + " or " + second;
    return CLI::Validator(
        [first, second, allowed](std::string& text) -> std::string {
            if (text == first || text == second) return {};
            return "takes " + allowed + ", not " + Shown(text);
        },
        allowed, "");
}

// CLI11's own texts for a missing value or a refused one, as one sentence naming the option.
std::string Sentence(const CLI::ParseError& e) {
    const std::string what = e.what();
    const size_t colon = what.find(": ");
    // Only messages of the form "--option: text" are reworded; others, such as one about an
    // unknown argument, pass through unchanged.
    if (colon == std::string::npos || what.rfind("--", 0) != 0) return what;
    const std::string option = what.substr(0, colon);
    // A message beginning "--frames: " for a missing value becomes "--frames needs a value".
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return option + " needs a value";
    return what;
}

} // namespace

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME at /data the result is
    // /data/tractorfarm; otherwise HOME is tried, and the current folder is the last resort.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tractorfarm";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tractorfarm";
    return std::filesystem::current_path() / "tractorfarm-data";
}

// Returns true when the game should go on, leaving exitCode untouched. On false the caller should
// exit with exitCode, and options may be partly filled, since CLI11 writes into its fields
// directly.
bool ParseCommandLine(int argc, char** argv, Options& options, int& exitCode) {
    CLI::App cli{
        "Tractor farming game: plane, plow, sow, water, spray, harvest, cart and sell across thirty missions."};
    cli.set_version_flag("--version", std::string("tractorfarm ") + TF_VERSION);
    // CLI11 keeps a reference to this string and fills it during parse, so it has to live until
    // then; the screenshot and script names work the same way.
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Folder for saved settings, downloads and screenshots (default here: " + DefaultDataDir().string() +
                       ")")
        ->type_name("DIR");
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")
        ->check(WholeNumber(0, INT_MAX))
        ->type_name("N");
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Save the last frame as a PNG file (needs --frames)")->type_name("FILE");
    cli.add_option("--scene", options.scene, "Start in this scene instead of the splash")->type_name("NAME");
    std::string inputScript;
    cli.add_option("--input-script", inputScript, "Play the pointer and key events of this file into the window")
        ->type_name("FILE");
    cli.add_option("--quality", options.quality, "Graphics quality level to start with (1 low, 3 medium, 6 high)")
        ->check(WholeNumber(0, 6))
        ->type_name("LEVEL");
    cli.add_flag("--autopilot", options.autopilot,
                 "Play one level with the autopilot (in the window unless --headless) and print how it ended");
    cli.add_option("--level", options.level, "Level the autopilot plays")->check(WholeNumber(1, 30))->type_name("N");
    cli.add_flag("--offline", options.offline,
                 "Play as if the network could not be reached (no ads), so a scripted run plays the same anywhere");
    cli.add_option("--record-drive", options.recordDrive,
                   "Once the input script reaches a level's statement, the autopilot plays the level with pad or "
                   "touch events, written to FILE as input-script lines")
        ->type_name("FILE");
    cli.add_option("--drive-by", options.driveBy, "What the recorded drive uses")
        ->check(OneOf("pad", "touch"))
        ->type_name("pad|touch");
    cli.add_option("--mode", options.mode, "Game mode of the autopilot's run")
        ->check(OneOf("challange", "free"))
        ->type_name("MODE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end with success and print what CLI11 prints.
        if (e.get_exit_code() == 0) {
            exitCode = cli.exit(e);
            return false;
        }
        std::fprintf(stderr, "%s\nRun with --help for more information.\n", Sentence(e).c_str());
        exitCode = e.get_exit_code();
        return false;
    }
    // Recorded from the raw text, because once the default is filled in the two cases look alike.
    options.dataDirGiven = !dataDir.empty();
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    options.screenshot = screenshot;
    options.inputScript = inputScript;
    // The picture is taken on the last frame, so there must be a window to draw it and a known
    // frame count. --frames 0 is valid alone but not with a screenshot.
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
    // Since a script together with --headless was refused above, passing this check also means
    // that a recorded drive has a window.
    if (!options.recordDrive.empty() && options.inputScript.empty()) {
        std::fprintf(stderr, "--record-drive needs --input-script\n");
        exitCode = 2;
        return false;
    }
    // This also keeps --record-drive out of an autopilot run, as recording requires a script.
    if (options.autopilot && !options.inputScript.empty()) {
        std::fprintf(stderr, "--input-script cannot be played into an autopilot run\n");
        exitCode = 2;
        return false;
    }
    return true;
}

} // namespace tf::app
