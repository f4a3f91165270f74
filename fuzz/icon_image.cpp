// Fuzzes icon decoding with arbitrary downloaded bytes: a picture that decodes has the size it claims and
// all of its pixels; one that does not leaves the image as it was.
#include "platform/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tf::Texture2D image(2, 2);
    const bool decoded = image.LoadImage(std::span<const std::uint8_t>(data, size));
    const int w = image.width(), h = image.height();
    if (!decoded && (w != 2 || h != 2 || image.revision() != 1)) __builtin_trap();
    if (w < 1 || h < 1 || w > tf::Texture2D::kMaxSide || h > tf::Texture2D::kMaxSide) __builtin_trap();
    if (image.pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u) __builtin_trap();
    return 0;
}
