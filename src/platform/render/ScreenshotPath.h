#pragma once
// ScreenshotPath: where the screenshot key saves its picture: a name from the local time, never one in use.
#include <ctime>
#include <filesystem>
#include <optional>

namespace tf {

// "<folder>/shot-YYYYMMDD-HHMMSS-N.png" for the local time when, with the smallest N from 1 that no file in
// folder has yet. Creates folder; none (and a log line) when it cannot be created.
std::optional<std::filesystem::path> NextScreenshotPath(const std::filesystem::path& folder, std::time_t when);

} // namespace tf
