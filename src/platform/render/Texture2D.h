#pragma once
// An image in memory: width, height and RGBA8 pixels, filled by decoding PNG or JPEG bytes.
#include "platform/render/Texture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tf {

class Texture2D final : public Texture {
public:
    // Largest side accepted from outside data; bigger images are refused before decoding.
    static constexpr int kMaxSide = 8192;

    // A blank (transparent black) image.
    Texture2D(int width = 2, int height = 2);
    // An image of the given RGBA pixels (made in code); pixels missing from a short list stay blank.
    Texture2D(int width, int height, const std::vector<std::uint8_t>& rgba);
    // An image painted in code when its pixels are first read (drawn or looked at), so a run that never
    // draws it never paints it; paint returns RGBA pixels as above.
    Texture2D(int width, int height, std::function<std::vector<std::uint8_t>()> paint);

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Row-major RGBA, top row first, 4 bytes a pixel.
    const std::vector<std::uint8_t>& pixels() const { return Painted().pixels_; }
    // Grows each time the pixels change, so drawn copies know to refresh.
    std::uint64_t revision() const { return Painted().revision_; }

    // Decodes PNG or JPEG bytes and takes the picture's size. False, leaving the image as it was, for
    // data that is not PNG or JPEG, does not decode, or holds a picture wider or taller than maxSide (at most
    // kMaxSide); the size is read from the header before anything is allocated.
    bool LoadImage(std::span<const std::uint8_t> bytes, int maxSide = kMaxSide);

private:
    // Runs a pending paint first. Only a mutable image can be given one, so a const read may let it write.
    const Texture2D& Painted() const {
        if (paint_) const_cast<Texture2D*>(this)->PaintNow();
        return *this;
    }
    void PaintNow();

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 1;
    std::function<std::vector<std::uint8_t>()> paint_;
};

} // namespace tf
