/*
 * Holds a picture as packed RGBA bytes, four per pixel, starting blank, copied from a caller's
 * buffer or decoded from PNG or JPEG data. A load passes a signature check, a header size check
 * and the full decode before any member changes, so a failed load keeps the old picture and
 * revision.
 */
#include "platform/files/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <limits>

namespace tf {
namespace {
// Only the two formats the game's pictures come in reach the decoder.
bool IsPngOrJpeg(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [&](std::span<const std::uint8_t> sig) {
        return b.size() >= sig.size() && std::equal(sig.begin(), sig.end(), b.begin());
    };
    return startsWith(kPng) || startsWith(kJpeg);
}
} // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

Texture2D::Texture2D(int width, int height, const std::vector<std::uint8_t>& rgba) : Texture2D(width, height) {
    // The shorter length wins: a 2 by 2 texture needs 16 bytes, so 10 given bytes leave the last 6
    // zero.
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels_.size()), pixels_.begin());
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Check the size from the header first, so a hostile header cannot make us allocate gigabytes.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    // The final 4 forces RGBA output; channels still reports the file's own count, so it must not
    // size the copy.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!decoded) return false;
    width_ = w;
    height_ = h;
    pixels_.assign(decoded, decoded + static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    stbi_image_free(decoded);
    ++revision_;
    return true;
}

} // namespace tf
