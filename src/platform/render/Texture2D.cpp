#include "platform/render/Texture2D.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace tf {
namespace {

// Only the two formats the game's pictures come in reach a decoder: libpng and libjpeg-turbo, which are
// maintained against hostile files (downloaded icons are outside data). The packaged stb_image decoder
// writes past its tables on some damaged JPEG files and inflates some tiny PNG files into gigabytes.
bool StartsWith(std::span<const std::uint8_t> b, std::span<const std::uint8_t> sig) {
    return b.size() >= sig.size() && std::equal(sig.begin(), sig.end(), b.begin());
}
constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};

bool SideFits(long long side, int maxSide) { return side > 0 && side <= maxSide; }

// The size is read from the header first, so a hostile header cannot make us allocate gigabytes.
bool DecodePng(std::span<const std::uint8_t> bytes, int maxSide, int& w, int& h, std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (!SideFits(image.width, maxSide) || !SideFits(image.height, maxSide)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return true;
}

bool DecodeJpeg(std::span<const std::uint8_t> bytes, int maxSide, int& w, int& h, std::vector<std::uint8_t>& rgba) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return false;
    int subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &w, &h, &subsampling, &colorspace) != 0 ||
        !SideFits(w, maxSide) || !SideFits(h, maxSide))
        return false;
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u, 0);
    // Damaged data that still decodes in part is refused too: a half-grey icon is worse than none.
    return tjDecompress2(decoder.get(), bytes.data(), bytes.size(), rgba.data(), w, 0, h, TJPF_RGBA, 0) == 0;
}

} // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

Texture2D::Texture2D(int width, int height, const std::vector<std::uint8_t>& rgba) : Texture2D(width, height) {
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels_.size()), pixels_.begin());
}

Texture2D::Texture2D(int width, int height, std::function<std::vector<std::uint8_t>()> paint)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)), paint_(std::move(paint)) {}

void Texture2D::PaintNow() {
    // Taken out first, so nothing the painter reads can run it again.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    const std::vector<std::uint8_t> rgba = paint();
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0);
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels_.size()), pixels_.begin());
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, int maxSide) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    maxSide = std::clamp(maxSide, 1, kMaxSide);
    const bool decoded = StartsWith(bytes, kPng)    ? DecodePng(bytes, maxSide, w, h, rgba)
                         : StartsWith(bytes, kJpeg) ? DecodeJpeg(bytes, maxSide, w, h, rgba)
                                                    : false;
    if (!decoded) return false;
    paint_ = nullptr;
    width_ = w;
    height_ = h;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
}

} // namespace tf
