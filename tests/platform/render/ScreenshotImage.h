#pragma once
// A PNG screenshot read back for checks: size, pixels and simple measures of what it shows.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace tf::test {

struct ScreenshotImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // top row first

    static ScreenshotImage Load(const std::filesystem::path& file) {
        ScreenshotImage img;
        int channels = 0;
        if (stbi_uc* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 3)) {
            img.rgb.assign(data, data + static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 3u);
            stbi_image_free(data);
        }
        return img;
    }
    const std::uint8_t* At(int x, int y) const {
        return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3u];
    }
    // Distinct colours, counted on a grid of sample points (a blank or single-colour frame has one).
    size_t DistinctColours(int step = 4) const {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < height; y += step)
            for (int x = 0; x < width; x += step) {
                const std::uint8_t* p = At(x, y);
                seen.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
            }
        return seen.size();
    }
    // Share of sample points, in 0..1, that differ from the same point of other by more than 24 levels,
    // over the whole picture or the region x0..x1, y0..y1 (pixels, origin top-left).
    double DifferenceFrom(const ScreenshotImage& other, int step = 4) const {
        return DifferenceIn(other, 0, 0, width, height, step);
    }
    double DifferenceIn(const ScreenshotImage& other, int x0, int y0, int x1, int y1, int step = 4) const {
        if (other.width != width || other.height != height) return 1.0;
        size_t differ = 0, total = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); y += step)
            for (int x = std::max(x0, 0); x < std::min(x1, width); x += step, ++total) {
                const std::uint8_t *a = At(x, y), *b = other.At(x, y);
                int d = 0;
                for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
                differ += d > 24 ? 1 : 0;
            }
        return total ? static_cast<double>(differ) / static_cast<double>(total) : 0.0;
    }
};

} // namespace tf::test
