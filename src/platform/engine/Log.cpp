/*
 * Keeps log lines in one process-wide buffer and echoes them to stderr. Both levels go through
 * Write; queries scan that same buffer.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace tf {
namespace {
// Built on first use, so logging from another file's static initialiser works.
std::vector<LogLine>& Buffer() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
// Bounded so a long headless run cannot grow the capture without limit.
constexpr size_t kMaxLines = 100000;

void Write(LogLevel level, std::string_view text) {
    auto& lines = Buffer();
    // At 100000 lines the oldest 50000 go at once, so the costly shift is rare; Count no longer
    // sees them.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (Echo()) {
        // The precision bounds the print, since a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
                     text.data());
    }
}
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Lines() { return Buffer(); }
void Log::Clear() { Buffer().clear(); }
bool Log::Contains(std::string_view text) { return Count(text) > 0; }
int Log::Count(std::string_view text) {
    const auto& lines = Buffer();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}
void Log::SetEcho(bool echo) { Echo() = echo; }

} // namespace tf
