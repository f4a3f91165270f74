/*
 * Builds a time-stamped path after making sure its folder exists. The name is not reserved: it
 * stays free only until someone writes a file there.
 */
#include "platform/render/ScreenshotPath.h"

#include "platform/engine/Log.h"

#include <string>
#include <system_error>

namespace tf {

std::optional<std::filesystem::path> NextScreenshotPath(const std::filesystem::path& folder, std::time_t when) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists leaves ec clear, so only real failures end here.
    if (ec) {
        Log::Error("Cannot create the screenshot folder " + folder.string() + ": " + ec.message());
        return std::nullopt;
    }
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Shots within one second share the stamp; with -1 and -2 present, the loop returns -3.
    for (int n = 1;; ++n) {
        std::filesystem::path file = folder / ("shot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(file, ec)) return file;
    }
}

} // namespace tf
