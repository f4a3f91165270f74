#include "content/StationMeshes.h"

#include "content/SceneryMeshes.h"
#include "platform/art/Palette.h"
#include "platform/render/MeshBuilder.h"

namespace tf::content {
namespace {

// An upright round post of radius r from the ground to height h at (x, z).
void Post(MeshBuilder& b, float r, float h, float x, float z, const Color& c) {
    b.Lathe({{0.f, 0.f}, {r * 1.3f, 0.f}, {r * 1.3f, 0.12f}, {r, 0.2f}, {r, h}, {0.f, h}}, 10, c,
            Placement({x, 0.f, z}));
}

// Upright stripes painted on a wall's face: count bands of colour c from y0 up.
void Stripes(MeshBuilder& b, float x, float length, float y0, int count, const Color& c) {
    for (int i = 0; i < count; ++i)
        b.Box({0.04f, 0.22f, length}, 0.f, c, Placement({x, y0 + 0.5f * static_cast<float>(i), 0.f}));
}

} // namespace

std::shared_ptr<Mesh> FuelStationMesh() {
    MeshBuilder b;
    const Color pump = MachinePalette::red;
    // The canopy: a white roof with a red fascia round it, on two steel pillars.
    b.Box({9.5f, 0.3f, 10.f}, 0.1f, MachinePalette::white, Placement({0.f, 4.5f, 0.f}));
    for (float x : {-4.78f, 4.78f}) b.Box({0.08f, 0.42f, 10.1f}, 0.f, pump, Placement({x, 4.5f, 0.f}));
    for (float z : {-5.03f, 5.03f}) b.Box({9.6f, 0.42f, 0.08f}, 0.f, pump, Placement({0.f, 4.5f, z}));
    for (float x : {-4.5f, 4.5f}) Post(b, 0.16f, 4.4f, x, 0.f, MachinePalette::steel);
    // The pump on an island kerb: a rounded cabinet, a lit display facing the bay, a hose to its nozzle.
    b.Box({1.3f, 0.2f, 2.4f}, 0.06f, FarmPalette::wall, Placement({-4.3f, 0.1f, 0.f}));
    b.Box({0.8f, 1.7f, 0.7f}, 0.12f, pump, Placement({-4.2f, 1.05f, 0.f}));
    b.Box({0.86f, 0.3f, 0.76f}, 0.08f, MachinePalette::white, Placement({-4.2f, 2.0f, 0.f}));
    b.Box({0.06f, 0.45f, 0.5f}, 0.f, MachinePalette::glass, Placement({-3.79f, 1.5f, 0.f}));
    b.Box({0.06f, 0.12f, 0.36f}, 0.f, SkyPalette::sun, Placement({-3.79f, 2.0f, 0.f}));
    b.Box({0.14f, 0.3f, 0.16f}, 0.f, MachinePalette::dark, Placement({-3.75f, 1.05f, 0.22f}));
    b.Box({0.08f, 0.08f, 0.9f}, 0.f, MachinePalette::dark, Placement({-3.72f, 0.7f, 0.35f}, {-60.f, 0.f, 0.f}));
    return b.Build("FuelStation");
}

std::shared_ptr<Mesh> WashBayMesh() {
    MeshBuilder b;
    const Color wall = MachinePalette::blue;
    for (float side : {-1.f, 1.f}) {
        b.Box({0.3f, 4.f, 8.f}, 0.1f, wall, Placement({side * 3.2f, 2.f, 0.f}));
        Stripes(b, side * 3.03f, 7.6f, 0.8f, 3, MachinePalette::white);
        // Brush rollers in the corners, kept against the walls so the bay stays free.
        for (float z : {-3.2f, 3.2f}) {
            b.Lathe({{0.f, 0.3f}, {0.32f, 0.35f}, {0.34f, 1.8f}, {0.32f, 3.3f}, {0.f, 3.35f}}, 10,
                    z < 0.f ? MachinePalette::yellow : ZonePalette::drop, Placement({side * 2.72f, 0.f, z}));
            b.Box({0.5f, 0.12f, 0.12f}, 0.f, MachinePalette::steel, Placement({side * 2.85f, 3.45f, z}));
        }
    }
    b.Box({6.9f, 0.3f, 8.3f}, 0.1f, MachinePalette::white, Placement({0.f, 4.12f, 0.f}));
    b.Prism(6.9f, 0.7f, 8.3f, FarmPalette::roof, Placement({0.f, 4.62f, 0.f}));
    // A gantry of spray nozzles across the middle.
    b.Box({6.2f, 0.16f, 0.16f}, 0.04f, MachinePalette::steel, Placement({0.f, 3.8f, 0.f}));
    for (int i = 0; i < 7; ++i)
        b.Box({0.1f, 0.16f, 0.1f}, 0.f, MachinePalette::dark,
              Placement({-2.4f + 0.8f * static_cast<float>(i), 3.66f, 0.f}));
    return b.Build("WashBay");
}

std::shared_ptr<Mesh> MarketStallMesh(const Color& crop) {
    MeshBuilder b;
    const Color boards = Blend(FarmPalette::wood, MachinePalette::white, 0.15f);
    b.Box({1.5f, 1.1f, 6.f}, 0.06f, FarmPalette::wood, Placement({0.f, 0.55f, 0.f}));
    for (int i = 0; i < 5; ++i)
        b.Box({0.04f, 0.9f, 1.0f}, 0.f, boards, Placement({0.77f, 0.55f, -2.4f + 1.2f * static_cast<float>(i)}));
    b.Box({1.7f, 0.1f, 6.2f}, 0.04f, boards, Placement({0.f, 1.15f, 0.f}));
    for (float x : {-0.7f, 0.7f})
        for (float z : {-2.9f, 2.9f}) Post(b, 0.07f, x < 0.f ? 3.1f : 2.75f, x, z, FarmPalette::wood);
    // A striped awning sloping down towards the bay.
    for (int i = 0; i < 8; ++i)
        b.Box({2.5f, 0.1f, 0.82f}, 0.f, i % 2 == 0 ? ZonePalette::danger : MachinePalette::white,
              Placement({0.f, 3.f, -2.8f + 0.8f * static_cast<float>(i)}, {0.f, 0.f, -10.f}));
    // Crates of the crop on the counter and beside it.
    for (int i = 0; i < 4; ++i) {
        const float z = -2.1f + 1.4f * static_cast<float>(i);
        b.Box({0.7f, 0.35f, 0.9f}, 0.04f, FarmPalette::wood, Placement({0.f, 1.38f, z}));
        b.Lathe({{0.f, 0.f}, {0.4f, 0.f}, {0.3f, 0.16f}, {0.f, 0.22f}}, 8, crop,
                Placement({0.f, 1.52f, z}, {}, {0.8f, 1.f, 1.05f}));
    }
    for (float z : {-1.f, 1.f}) {
        b.Box({0.8f, 0.5f, 0.8f}, 0.04f, FarmPalette::wood, Placement({1.4f, 0.25f, z * 3.7f}));
        b.Lathe({{0.f, 0.f}, {0.42f, 0.f}, {0.3f, 0.2f}, {0.f, 0.26f}}, 8, crop, Placement({1.4f, 0.5f, z * 3.7f}));
    }
    // A sign board over the awning.
    b.Box({0.12f, 0.9f, 2.8f}, 0.05f, FarmPalette::barnRed, Placement({-0.75f, 3.75f, 0.f}));
    b.Box({0.14f, 0.6f, 2.4f}, 0.04f, FarmPalette::wall, Placement({-0.75f, 3.75f, 0.f}));
    return b.Build("MarketStall");
}

std::shared_ptr<Mesh> PriceBoardMesh() {
    MeshBuilder b;
    Post(b, 0.07f, 1.6f, 0.f, -0.02f, FarmPalette::wood);
    b.Box({1.5f, 1.1f, 0.12f}, 0.05f, FarmPalette::wood, Placement({0.f, 2.f, 0.f}));
    b.Box({1.3f, 0.9f, 0.06f}, 0.f, MachinePalette::white, Placement({0.f, 2.f, 0.05f}));
    const Placement face({0.f, 2.f, 0.08f}, {90.f, 0.f, 0.f});
    b.Lathe({{0.f, -0.03f}, {0.32f, -0.03f}, {0.32f, 0.03f}, {0.f, 0.03f}}, 16, ZonePalette::coin, face);
    b.Lathe({{0.f, 0.f}, {0.2f, 0.f}, {0.2f, 0.05f}, {0.f, 0.05f}}, 16,
            Blend(ZonePalette::coin, MachinePalette::orange, 0.5f), face);
    return b.Build("PriceBoard");
}

std::shared_ptr<Mesh> LoadingSiloMesh() {
    MeshBuilder b;
    AddSilo(b, 1.5f, 7.2f, {});
    // The chute slopes down from the drum to where the crop pours into the trolley below.
    b.Box({2.2f, 0.4f, 0.7f}, 0.1f, MachinePalette::dark, Placement({-2.f, 4.45f, 0.f}, {0.f, 0.f, 42.f}));
    b.Box({0.5f, 0.5f, 0.8f}, 0.1f, MachinePalette::yellow, Placement({-2.85f, 3.7f, 0.f}));
    return b.Build("LoadingSilo");
}

} // namespace tf::content
