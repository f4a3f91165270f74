#pragma once
// ParsedCommandLine: runs the game's command-line parser on a list of arguments, keeping what it printed.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {

struct Parsed {
    bool run = false;
    int exitCode = -1;
    app::Options options;
    std::string output; // what the player is shown on stdout and stderr
};

// The program name goes in front of args, as the shell passes it.
inline Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tractorfarm");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Parsed p;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    p.run = app::ParseCommandLine(static_cast<int>(args.size()), argv.data(), p.options, p.exitCode);
    p.output = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    return p;
}

} // namespace tf::test
