// The game executable run as a child process: start-up to the first menu frame, a whole headless autopilot
// run of each level, the CPU time of a windowed gameplay frame, and peak resident memory (ru_maxrss) headless
// and windowed. The windowed runs need an X display in DISPLAY (scripts/bench-table starts an Xvfb for them)
// and are skipped without one.
#include "HeadlessGame.h"
#include "autopilot/LevelRun.h"
#include "content/HudPrefabs.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tf;

// Levels with the most to draw: the planing level among its bushes and the cotton harvest.
constexpr int kBusyLevels[] = {1, 27};

struct ChildRun {
    int exitCode = -1;
    double seconds = 0.0;    // wall time from the spawn to the exit
    double cpuSeconds = 0.0; // user and system time of all the child's threads
    double peakMb = 0.0;     // the child's peak resident set
};

fs::path GameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "tractorfarm"; }

// A data folder of its own, so no run sees the player's saved settings.
struct DataDir {
    DataDir() : path(fs::temp_directory_path() / ("tf-bench-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Runs the game with these arguments, its output discarded.
std::optional<ChildRun> RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), GameBinary().string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

bool Ready(benchmark::State& state, bool windowed) {
    if (!fs::exists(GameBinary())) {
        state.SkipWithError("the tractorfarm executable is not built beside tf_bench");
        return false;
    }
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under an X server (scripts/bench-table starts Xvfb)");
        return false;
    }
    return true;
}

// Process start to the end of the first menu frame, then the exit; the splash's fixed wait is left out
// by starting in the menu scene. Argument: 1 windowed, 0 headless.
void BM_StartupToMenuFrame(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    if (!Ready(state, windowed)) return;
    DataDir data;
    std::vector<std::string> args = {"--data-dir", data.path.string(), "--scene", "MainMenu", "--frames", "1"};
    if (!windowed) args.push_back("--headless");
    double peak = 0.0;
    for (auto _ : state) {
        const auto run = RunGame(args);
        if (!run || run->exitCode != 0) {
            state.SkipWithError("the game did not start and exit cleanly");
            return;
        }
        state.SetIterationTime(run->seconds);
        peak = std::max(peak, run->peakMb);
    }
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_StartupToMenuFrame)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A level played by `tractorfarm --headless --autopilot --level N` as a whole process: start-up, the scene
// build, the run to the level complete panel, the exit. Counter: simulated seconds per wall second of the
// process; the simulated time is the frames of the same run played once in this process (it is deterministic).
void BM_HeadlessAutopilotProcess(benchmark::State& state) {
    if (!Ready(state, false)) return;
    const int level = static_cast<int>(state.range(0));
    LevelRunOptions options;
    options.level = level;
    options.continueButton = content::HudButtons::kContinue;
    options.rateLaterButton = content::HudButtons::kRateLater;
    options.flyButton = content::HudButtons::kFly;
    const LevelRunReport report = PlayLevel(*bench::HeadlessGame(), options);
    if (report.outcome != RunOutcome::Complete) {
        state.SkipWithError("the level was not completed in process");
        return;
    }
    const double simulated = 0.02 * report.frames;
    double wall = 0.0;
    for (auto _ : state) {
        DataDir data;
        const auto run =
            RunGame({"--data-dir", data.path.string(), "--headless", "--autopilot", "--level", std::to_string(level)});
        if (!run || run->exitCode != 0) {
            state.SkipWithError("the autopilot run did not complete its level");
            return;
        }
        state.SetIterationTime(run->seconds);
        wall += run->seconds;
    }
    state.counters["sim_s_per_s"] = wall > 0.0 ? simulated * static_cast<double>(state.iterations()) / wall : 0.0;
    state.counters["sim_s"] = simulated;
}
BENCHMARK(BM_HeadlessAutopilotProcess)
    ->DenseRange(1, 30)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// CPU time of one windowed gameplay frame at 1280 x 720 (all the process's threads, the software rasterizer's
// too): the difference of two runs of level 1's gameplay scene that differ only in their frame count, so
// start-up, the scene build and the exit cancel out. Argument: the quality level.
void BM_WindowedCpuPerFrame(benchmark::State& state) {
    if (!Ready(state, true)) return;
    constexpr int kShort = 60, kLong = 260;
    DataDir data;
    const std::string dir = data.path.string();
    const std::string quality = std::to_string(state.range(0));
    // The level is saved first by a headless run of it, as the menu would save it.
    const auto saved = RunGame({"--data-dir", dir, "--headless", "--autopilot", "--level", "1"});
    if (!saved || saved->exitCode != 0) {
        state.SkipWithError("the level could not be saved by a headless run");
        return;
    }
    double perFrame = 0.0;
    for (auto _ : state) {
        double cpu[2] = {};
        const int frames[2] = {kShort, kLong};
        for (int i = 0; i < 2; ++i) {
            const auto run = RunGame({"--data-dir", dir, "--scene", "GamePlay", "--quality", quality, "--frames",
                                      std::to_string(frames[i])});
            if (!run || run->exitCode != 0) {
                state.SkipWithError("a windowed run did not exit cleanly");
                return;
            }
            cpu[i] = run->cpuSeconds;
        }
        const double frameCpu = (cpu[1] - cpu[0]) / (kLong - kShort);
        state.SetIterationTime(frameCpu);
        perFrame += frameCpu;
    }
    state.counters["cpu_ms_per_frame"] = perFrame * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowedCpuPerFrame)->Arg(1)->Arg(6)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The most memory one headless run takes: the autopilot playing each level in a process of its own.
void BM_PeakMemoryHeadless(benchmark::State& state) {
    if (!Ready(state, false)) return;
    DataDir data;
    double peak = 0.0;
    int peakLevel = 0;
    for (auto _ : state) {
        for (int level = 1; level <= 30; ++level) {
            const auto run = RunGame(
                {"--data-dir", data.path.string(), "--headless", "--autopilot", "--level", std::to_string(level)});
            if (!run || run->exitCode != 0) {
                state.SkipWithError("an autopilot run did not complete its level");
                return;
            }
            if (run->peakMb > peak) {
                peak = run->peakMb;
                peakLevel = level;
            }
        }
    }
    state.counters["peak_mb"] = peak;
    state.counters["level"] = peakLevel;
}
BENCHMARK(BM_PeakMemoryHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// The most memory a windowed run takes: from the splash into the menu, and the busiest levels' gameplay
// scene drawn for 600 frames (the level is saved first by a headless run of it, as the menu would save it).
void BM_PeakMemoryWindowed(benchmark::State& state) {
    if (!Ready(state, true)) return;
    DataDir data;
    const std::string dir = data.path.string();
    double peak = 0.0;
    for (auto _ : state) {
        std::vector<std::vector<std::string>> runs = {{"--data-dir", dir, "--frames", "600"}};
        for (int level : kBusyLevels) {
            runs.push_back({"--data-dir", dir, "--headless", "--autopilot", "--level", std::to_string(level)});
            runs.push_back({"--data-dir", dir, "--scene", "GamePlay", "--frames", "600"});
        }
        for (const auto& args : runs) {
            const auto run = RunGame(args);
            if (!run || run->exitCode != 0) {
                state.SkipWithError("a windowed run did not exit cleanly");
                return;
            }
            const bool headless = std::find(args.begin(), args.end(), "--headless") != args.end();
            if (!headless) peak = std::max(peak, run->peakMb);
        }
    }
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_PeakMemoryWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
