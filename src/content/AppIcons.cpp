/*
 * Paints a 64 by 64 icon in memory from boxes and discs and turns it into a texture. The canvas
 * starts as a shaded background in the app's colour, the case for the chosen picture paints its
 * shapes over that from back to front, and the last step converts the colours to bytes and cuts
 * the corners through alpha. Shapes are given in pixels, with y growing downwards.
 */
#include "content/AppIcons.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tf::content {
namespace {

constexpr int kSide = 64;
constexpr float kCorner = 10.f;
constexpr Color kWhite{0.98f, 0.97f, 0.93f, 1.f};
constexpr Color kTyre{0.12f, 0.12f, 0.13f, 1.f};

// A picture on the icon's grid, painted in order: later shapes cover earlier ones.
class Canvas {
public:
    explicit Canvas(const Color& color) : pixels_(kSide * kSide) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The factor falls from 1.4 at pixel (0, 0) to about 1.006 at (63, 63). It can
                // lift a channel above 1; Channel clamps that later.
                const float light = 1.f + 0.4f * (1.f - static_cast<float>(x + y) / (2.f * kSide));
                At(x, y) = {color.r * light, color.g * light, color.b * light, 1.f};
            }
    }
    // x1 and y1 are excluded, so Box(18, 28, 46, 42) fills 28 by 14 pixels. The bounds are clipped
    // to the grid because At does no checking of its own.
    void Box(int x0, int y0, int x1, int y1, const Color& c) {
        for (int y = std::max(y0, 0); y < std::min(y1, kSide); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, kSide); ++x) At(x, y) = c;
    }
    void Disc(float cx, float cy, float r, const Color& c) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The half moves the test to the pixel's centre, so a disc around a whole-number
                // point comes out symmetrical.
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) At(x, y) = c;
            }
    }
    // A wheel: tyre with a light hub.
    void Wheel(float cx, float cy, float r) {
        Disc(cx, cy, r, kTyre);
        Disc(cx, cy, r * 0.45f, kWhite);
    }
    std::shared_ptr<Texture2D> Texture() {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(pixels_.size() * 4);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const Color& c = At(x, y);
                const float alpha = CornerCoverage(x, y);
                rgba.insert(rgba.end(), {Channel(c.r), Channel(c.g), Channel(c.b), Channel(alpha)});
            }
        return std::make_shared<Texture2D>(kSide, kSide, rgba);
    }

private:
    Color& At(int x, int y) { return pixels_[static_cast<size_t>(y * kSide + x)]; }
    // Clamping comes first because a value above 1 would not fit a byte: 0.93 * 1.4 = 1.302
    // becomes 1 and then 255. Adding 0.5 rounds to the nearest step.
    static std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
    // 1 inside the rounded square, 0 outside its corners.
    static float CornerCoverage(int x, int y) {
        // Distance of a pixel's centre into the 10-pixel band at either end, 0 between them. Pixel
        // (0, 0) has gaps of 9.5 and 9.5, and 180.5 > 100 makes it transparent; (3, 3) gives 84.5
        // and stays.
        const auto gap = [](int v) {
            const float p = static_cast<float>(v) + 0.5f;
            return std::max({kCorner - p, p - (static_cast<float>(kSide) - kCorner), 0.f});
        };
        const float dx = gap(x), dy = gap(y);
        return dx * dx + dy * dy <= kCorner * kCorner ? 1.f : 0.f;
    }
    std::vector<Color> pixels_;
};

} // namespace

std::shared_ptr<Texture2D> MakeAppIcon(const Color& color, AppPicture picture) {
    Canvas c(color);
    const Color glass{color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1.f};
    switch (picture) {
    case AppPicture::Tractor:
        c.Box(18, 28, 46, 42, kWhite); // bonnet and body
        c.Box(32, 12, 50, 30, kWhite); // cab
        c.Box(35, 15, 47, 26, glass);
        c.Box(22, 16, 25, 28, kWhite); // exhaust
        // Wheels are painted after the body, since they have to cover its lower edge.
        c.Wheel(42.f, 44.f, 12.f);
        c.Wheel(18.f, 48.f, 7.f);
        break;
    case AppPicture::Truck:
        c.Box(6, 14, 38, 44, kWhite); // load box
        c.Box(40, 22, 56, 44, kWhite); // cab
        c.Box(44, 25, 53, 32, glass);
        c.Wheel(15.f, 47.f, 6.f);
        c.Wheel(29.f, 47.f, 6.f);
        c.Wheel(48.f, 47.f, 6.f);
        break;
    case AppPicture::Harvester:
        c.Box(18, 18, 52, 42, kWhite); // body
        c.Box(34, 8, 50, 20, kWhite);  // cab
        c.Box(37, 11, 47, 18, glass);
        c.Box(4, 34, 18, 44, kWhite); // header in front
        // Three slats, at x = 6, 10 and 14, each two pixels wide.
        for (int x = 6; x < 18; x += 4) c.Box(x, 36, x + 2, 44, glass);
        c.Wheel(40.f, 45.f, 10.f);
        c.Wheel(24.f, 48.f, 5.f);
        break;
    case AppPicture::Bus:
        c.Box(5, 16, 59, 44, kWhite); // body
        for (int x = 9; x < 52; x += 10) c.Box(x, 20, x + 7, 29, glass);
        c.Box(52, 20, 56, 38, glass); // door
        c.Wheel(17.f, 46.f, 6.f);
        c.Wheel(46.f, 46.f, 6.f);
        break;
    }
    return c.Texture();
}

} // namespace tf::content
