#pragma once
// The game's log: one plain line per message, information or error.
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Severity of a log line.
enum class LogLevel { Info, Error };

// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide log. Lines go to stderr (unless muted) and to a capture buffer that tests read.
class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Every line written since the last Clear().
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True when a line with exactly this text was written since the last Clear().
    static bool Contains(std::string_view text);
    // Number of lines with exactly this text.
    static int Count(std::string_view text);
    // Echo lines to stderr (default on; tests turn it off).
    static void SetEcho(bool echo);
};

} // namespace tf
