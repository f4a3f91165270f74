#pragma once
// Test helpers for the windowed game: a private Xvfb display started by the test, and a run of the
// tractorfarm executable on it.

#include "common/Sanitizers.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if TF_TEST_ASAN
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace tf::test {

// Where the built executables are: TF_BINARY_DIR (set by ctest), else beside this test binary.
inline std::filesystem::path BinaryDir() {
    if (const char* dir = std::getenv("TF_BINARY_DIR"); dir && *dir) return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Finds a program on PATH; empty when absent.
inline std::filesystem::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::filesystem::path candidate = std::filesystem::path(list.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Runs argv with extra environment entries, output to logFile; returns the exit status (-1 if it did not
// exit normally or its status could not be had).
inline int RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                      const std::filesystem::path& logFile) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    // A status that was never reported is no success: without this, a wait that fails (a child reaped
    // elsewhere, SIGCHLD ignored by whoever started the tests) read as exit code 0.
    int status = 0;
    pid_t waited = -1;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (waited != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An Xvfb server on a free display, 1280 x 720 x 24, stopped when this goes out of scope.
class XvfbServer {
public:
    XvfbServer() {
        const std::filesystem::path xvfb = FindProgram("Xvfb");
        if (xvfb.empty()) {
            error_ = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        int ready[2];
        if (pipe(ready) != 0) {
            error_ = "pipe failed";
            return;
        }
        // -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
        const std::string fd = std::to_string(ready[1]);
        std::vector<std::string> argv = {xvfb.string(), "-displayfd", fd,    "-screen", "0",
                                         "1280x720x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes when this process does, even if it is killed before cleaning up.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            close(ready[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execv(args[0], args.data());
            _exit(127);
        }
        close(ready[1]);
        if (pid_ < 0) {
            close(ready[0]);
            error_ = "cannot start Xvfb";
            pid_ = 0;
            return;
        }
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) error_ = "Xvfb did not report a display";
        else display_ = ":" + number;
    }
    ~XvfbServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
    std::string error_;
};

// Held by a test that opens the window system and GL driver in this process: what they allocate meanwhile
// (and keep to the end) is not a leak of the game's, as for the game runs below.
struct DriverAllocationsIgnored {
    DriverAllocationsIgnored() {
#if TF_TEST_ASAN
        __lsan_disable();
#endif
    }
    ~DriverAllocationsIgnored() {
#if TF_TEST_ASAN
        __lsan_enable();
#endif
    }
    DriverAllocationsIgnored(const DriverAllocationsIgnored&) = delete;
    DriverAllocationsIgnored& operator=(const DriverAllocationsIgnored&) = delete;
};

// Runs the game on display with the given arguments (after the executable); output goes to logFile.
inline int RunGame(const XvfbServer& x, const std::vector<std::string>& args, const std::filesystem::path& logFile) {
    std::vector<std::string> argv = {(BinaryDir() / "tractorfarm").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // Under a sanitizer build, the window system and GL driver keep allocations to the end; leaks of the
    // game itself are caught by the headless tests, which run in this process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string sanitizer =
        std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    // The test suite runs many tests at once: a few rasterizer threads each share the machine better.
    const char* threads = std::getenv("LP_NUM_THREADS");
    const std::string rasterizers = std::string("LP_NUM_THREADS=") + (threads && *threads ? threads : "4");
    return RunProgram(
        argv, {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1", sanitizer, rasterizers},
        logFile);
}

} // namespace tf::test
