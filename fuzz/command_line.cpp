// Fuzzes the command line: each input is the arguments after the program name, separated by zero bytes.
// Whatever they are, parsing ends in options the game can start with, or in an exit code.
#include "app/CommandLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Swallows the help and error texts, so a run is not spent printing them.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

constexpr std::size_t kMaxArguments = 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static NullBuffer sink;
    std::cout.rdbuf(&sink);
    std::cerr.rdbuf(&sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"tractorfarm"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size() && args.size() <= kMaxArguments;) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    tf::app::Options options;
    int exitCode = -1;
    if (!tf::app::ParseCommandLine(static_cast<int>(args.size()), argv.data(), options, exitCode)) {
        if (exitCode < 0) __builtin_trap();
        return 0;
    }
    if (options.dataDir.empty() || options.frames < -1 || options.quality < -1 || options.quality > 6) __builtin_trap();
    if (!options.screenshot.empty() && (options.headless || options.frames < 1)) __builtin_trap();
    if (!options.inputScript.empty() && options.headless) __builtin_trap();
    return 0;
}
