#pragma once
// Screenshot: saves what the window's back buffer holds as a PNG file.
#include <filesystem>

namespace tf::gl {

// Reads width x height pixels of the bound draw framebuffer's back buffer; false and a log line on failure.
bool SaveScreenshot(const std::filesystem::path& file, int width, int height);

} // namespace tf::gl
