#include "content/TerrainSkins.h"

#include "content/PrefabKit.h"
#include "frontend/TextureManger.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tf::content {
namespace {

constexpr int kSide = 64;
constexpr int kCropModes = 3;

// How one crop mode's farm looks: the speckle of its ground and tracks, and its crop's colour.
struct CropLook {
    const char* name;
    Color groundSpeck; // multiplied over the grass colour
    Color trackSpeck;  // multiplied over the track colour
    Color crop;        // bales and stalks of its terrain variants
};
constexpr std::array<CropLook, kCropModes> kLooks{{
    {"Wheat", {1.25f, 1.15f, 0.7f, 1.f}, {1.15f, 1.05f, 0.85f, 1.f}, FarmPalette::wheat},
    {"Corn", {0.7f, 0.95f, 0.6f, 1.f}, {0.8f, 0.75f, 0.7f, 1.f}, FarmPalette::corn},
    {"Cotton", {1.2f, 1.05f, 0.9f, 1.f}, {1.25f, 1.2f, 1.1f, 1.f}, FarmPalette::cotton},
}};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// A value in 0..1 for a lattice point, the same for the same seed.
float Noise(int x, int y, unsigned seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Noise blended smoothly between lattice points cell pixels apart, repeating across the picture's side.
float SmoothNoise(int x, int y, int cell, unsigned seed) {
    const int cells = kSide / cell;
    const int cx = x / cell, cy = y / cell;
    const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
    const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
    const auto at = [&](int i, int j) { return Noise((cx + i) % cells, (cy + j) % cells, seed); };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

// Near-white picture speckled towards a colour: drawn over a material, it keeps the material's colour and
// gives it grain. A blend of a coarse and a fine noise so it reads at a distance and close up.
std::shared_ptr<Texture2D> Speckle(const Color& speck, unsigned seed, float strength) {
    return std::make_shared<Texture2D>(kSide, kSide, [speck, seed, strength] {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(kSide * kSide * 4);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float coarse = SmoothNoise(x, y, 16, seed);
                const float fine = SmoothNoise(x, y, 2, seed + 1u);
                const float t = strength * (0.6f * coarse + 0.4f * fine);
                const auto mix = [&](float channel) { return Byte(0.9f * ((1.f - t) + t * channel)); };
                rgba.insert(rgba.end(), {mix(speck.r), mix(speck.g), mix(speck.b), 255});
            }
        return rgba;
    });
}

LevelTexture TextureSet(const CropLook& look, unsigned seed) {
    LevelTexture set;
    set.rock = Speckle(look.groundSpeck, seed, 0.8f);
    set.path = Speckle(look.trackSpeck, seed + 10u, 0.7f);
    set.ParkingPoint = set.path;
    set.Tree = Speckle(look.groundSpeck, seed + 20u, 0.4f);
    return set;
}

// Field levels: bales of the crop stacked by the barn and along the west track.
SceneObject* FieldVariant(PrefabKit& kit, SceneObject* parent, const CropLook& look) {
    SceneObject* variant = kit.Group(parent, std::string(look.name) + "FieldTerrain", {}, false);
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        kit.Part(variant, "Bale", Shape::Cylinder, {1.6f, 1.4f, 1.6f}, look.crop,
                 {-48.f + 2.f * t, 0.8f, -4.f + 1.5f * t}, {0.f, 0.f, 90.f});
    }
    return variant;
}

// The other levels: a pond with reeds of the crop's colour in the far corner.
SceneObject* WaterVariant(PrefabKit& kit, SceneObject* parent, const CropLook& look) {
    SceneObject* variant = kit.Group(parent, std::string(look.name) + "WaterTerrain", {}, false);
    kit.Part(variant, "Pond", Shape::Cylinder, {22.f, 0.06f, 16.f}, FarmPalette::water, {84.f, 0.03f, 126.f});
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.63f * static_cast<float>(i);
        kit.Part(variant, "Reed", Shape::Cylinder, {0.3f, 1.6f, 0.3f}, look.crop,
                 {84.f + 11.5f * std::cos(angle), 0.8f, 126.f + 8.5f * std::sin(angle)});
    }
    return variant;
}

} // namespace

TextureManger* PlaceTerrainSkins(PrefabKit& kit, SceneObject* world) {
    SceneObject* skins = kit.Group(world, "TerrainSkins");
    SceneObject* manager = kit.Group(skins, "TextureManger", {}, false);
    auto* textures = manager->AddComponent<TextureManger>();
    unsigned seed = 1u;
    for (const CropLook& look : kLooks) {
        textures->Allleveltexture.push_back(TextureSet(look, seed));
        textures->Terrian1.push_back(FieldVariant(kit, skins, look));
        textures->WaterLevel.push_back(WaterVariant(kit, skins, look));
        seed += 100u;
    }
    textures->rock = kit.MaterialOf(FarmPalette::grass);
    textures->path = kit.MaterialOf(FarmPalette::road);
    textures->tree = kit.MaterialOf(FarmPalette::leaves);
    // Shown last: its first enable picks the crop mode's set and variant.
    manager->SetActive(true);
    return textures;
}

} // namespace tf::content
