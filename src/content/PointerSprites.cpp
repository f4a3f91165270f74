/*
 * Draws a 64 by 64 arrow pixel by pixel and hands it to the sprite library as a texture.
 * RegisterPointerSprites asks the library for the name first, so DrawArrow runs only when nothing
 * is registered under it. DrawArrow tests each pixel against the outline with Inside, then picks
 * white or dark from EdgeDistance.
 */
#include "content/PointerSprites.h"

#include "mission/Minimap.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace tf::content {
namespace {

constexpr int kSide = 64;
constexpr float kEdge = 3.f; // pixels of dark rim

struct Point {
    float x, y;
};

// The arrow's outline, y down: head then shaft.
constexpr std::array<Point, 7> kArrow{
    {{32.f, 3.f}, {60.f, 33.f}, {43.f, 33.f}, {43.f, 61.f}, {21.f, 61.f}, {21.f, 33.f}, {4.f, 33.f}}};

// Even-odd test: counts the edges crossed by a ray from p towards larger x, an odd count meaning
// inside. The y comparison also rejects level edges, which would otherwise divide by zero.
bool Inside(const Point& p) {
    bool in = false;
    for (size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
        const Point& a = kArrow[i];
        const Point& b = kArrow[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float EdgeDistance(const Point& p) {
    float best = 1e9f;
    for (size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
        const Point& a = kArrow[j];
        const Point& b = kArrow[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        // Clamping t keeps the nearest point on the edge itself instead of on its endless line.
        const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

std::shared_ptr<Texture2D> DrawArrow() {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kSide * kSide * 4), 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (!Inside(p)) continue;
            // On the shaft, whose right side is x = 43, the pixel centre 40.5 is 2.5 away and
            // dark, while 39.5 is 3.5 away and white.
            const std::uint8_t shade = EdgeDistance(p) > kEdge ? 255 : 40;
            std::uint8_t* px = &rgba[static_cast<size_t>((y * kSide + x) * 4)];
            px[0] = px[1] = px[2] = shade;
            px[3] = 255;
        }
    }
    auto texture = std::make_shared<Texture2D>(kSide, kSide, rgba);
    texture->wrapMode = TextureWrapMode::Clamp;
    return texture;
}

} // namespace

void RegisterPointerSprites() {
    if (!ui::SpriteLibrary::Find(Minimap::kHeadingSprite))
        ui::SpriteLibrary::Register(Minimap::kHeadingSprite, DrawArrow());
}

} // namespace tf::content
