#pragma once
// Encodes small test pictures as PNG or JPEG bytes in memory.
#include <stb/stb_image_write.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf::test {

inline void AppendTo(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// RGBA pixels of a width x height picture, top row first.
inline std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(AppendTo, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

inline std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(AppendTo, &out, width, height, 4, rgba.data(), 95);
    return out;
}

// A picture of one colour.
inline std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = 255;
    }
    return px;
}

} // namespace tf::test
