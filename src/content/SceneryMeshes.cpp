/*
 * Adds farm scenery to a caller's MeshBuilder as boxes, prisms and profiles turned round the up
 * axis. A Lathe profile lists {radius, height} points, and a radius of 0 closes it on the axis.
 * Most shapes are laid out round their own origin and then carried into place by the caller's
 * placement, while the pond shore and the fence work directly in the builder's coordinates.
 * Variation comes from the arguments and a fixed hash, so the same calls give the same mesh again.
 */
#include "content/SceneryMeshes.h"

#include "platform/art/Palette.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf::content {
namespace {

const Color kTrim = FarmPalette::wall;
const Color kBirchBark = Blend(FarmPalette::wall, MachinePalette::white, 0.5f);
const Color kSiloSteel = Blend(MachinePalette::steel, MachinePalette::white, 0.3f);

// A small deterministic jitter in -1..1 from a seed.
float Jitter(int seed, int salt) {
    // Unsigned arithmetic wraps by definition, so large seeds are fine. The low 16 bits, 0 to
    // 65535, are then scaled: 0 gives -1 and 65535 gives 1.
    unsigned h = static_cast<unsigned>(seed) * 73856093u ^ static_cast<unsigned>(salt) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.f;
}

} // namespace

// t is not clamped here: a value outside 0..1 runs past the two colours, so callers with a free
// shade clamp it first.
Color Blend(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void AddGabledBuilding(MeshBuilder& b, const Vector3& size, const Color& walls, const Color& roof,
                       const Placement& at) {
    // The ridge rises 0.35 of the width: a 10 m wide building gets a 3.5 m high roof over its
    // walls.
    const float pitch = size.x * 0.35f;
    b.Box(size, 0.08f, walls, at.Then(Placement({0.f, size.y * 0.5f, 0.f})));
    // Gables fill the triangle under the roof; the two roof slabs rest on them with an overhang.
    b.Prism(size.x, pitch, size.z, walls, at.Then(Placement({0.f, size.y + pitch * 0.5f, 0.f})));
    const float halfSpan = size.x * 0.5f;
    // Half the span and the pitch are the legs of a right triangle: for a 10 m width, 5 and 3.5
    // give a slope of about 6.1 m at 35 degrees.
    const float slope = std::sqrt(halfSpan * halfSpan + pitch * pitch);
    const float angle = std::atan2(pitch, halfSpan) * 180.f / 3.14159265f;
    for (float side : {-1.f, 1.f}) {
        // Each slab is centred halfway between eave and ridge, and the opposite tilt signs make
        // both fall outwards. The extra 0.12 lifts them off the gable, and the added length and
        // depth form the overhang.
        b.Box({slope + 0.5f, 0.22f, size.z + 0.7f}, 0.06f, roof,
              at.Then(
                  Placement({side * halfSpan * 0.5f, size.y + pitch * 0.5f + 0.12f, 0.f}, {0.f, 0.f, -side * angle})));
    }
    // A big door with white trim and a cross brace, and white corner boards.
    const float doorW = std::min(size.x * 0.45f, 3.6f), doorH = std::min(size.y * 0.7f, 4.f);
    // The door's centre sits 0.04 outside the wall, so its 0.1 thickness stays sunk 0.01 into the
    // wall and leaves no gap.
    const float front = -size.z * 0.5f - 0.04f;
    b.Box({doorW, doorH, 0.1f}, 0.03f, Blend(walls, Color::black(), 0.2f),
          at.Then(Placement({0.f, doorH * 0.5f, front})));
    for (float side : {-1.f, 1.f}) {
        b.Box({0.16f, doorH, 0.14f}, 0.03f, kTrim, at.Then(Placement({side * doorW * 0.5f, doorH * 0.5f, front})));
        const float diagonal = std::sqrt(doorW * doorW + doorH * doorH);
        // The lean is measured from the vertical, as the brace starts upright. A 3.6 by 4 m door
        // has a diagonal of about 5.4 m leaning 42 degrees; 95% of that length keeps the ends
        // within the trim.
        const float lean = std::atan2(doorW, doorH) * 180.f / 3.14159265f;
        // Set 0.03 further out than the trim, so the brace's front face does not share a plane
        // with it and flicker.
        b.Box({0.14f, diagonal * 0.95f, 0.12f}, 0.02f, kTrim,
              at.Then(Placement({0.f, doorH * 0.5f, front - 0.03f}, {0.f, 0.f, side * lean})));
        for (float end : {-1.f, 1.f})
            b.Box({0.18f, size.y, 0.18f}, 0.04f, kTrim,
                  at.Then(Placement({side * size.x * 0.5f, size.y * 0.5f, end * size.z * 0.5f})));
    }
    b.Box({doorW + 0.3f, 0.16f, 0.14f}, 0.03f, kTrim, at.Then(Placement({0.f, doorH, front})));
    // A loft window in the gable.
    b.Box({size.x * 0.18f, pitch * 0.45f, 0.1f}, 0.03f, kTrim, at.Then(Placement({0.f, size.y + pitch * 0.3f, front})));
}

void AddSilo(MeshBuilder& b, float radius, float height, const Placement& at) {
    std::vector<Vector2> profile{{0.f, 0.f}, {radius, 0.f}};
    // Ribs: the drum steps out a little every metre and a half.
    for (float y = 1.5f; y < height - 0.5f; y += 1.5f) {
        profile.push_back({radius, y - 0.08f});
        profile.push_back({radius * 1.03f, y});
        profile.push_back({radius, y + 0.08f});
    }
    profile.push_back({radius, height});
    // Starts at 1 because step 0 would repeat the rim point just added. Four steps of 22.5 degrees
    // end on the axis, 0.55 of the radius above the rim.
    for (int i = 1; i <= 4; ++i) {
        const float a = 1.5707963f * static_cast<float>(i) / 4.f;
        profile.push_back({radius * std::cos(a), height + radius * 0.55f * std::sin(a)});
    }
    b.Lathe(profile, 18, kSiloSteel, at);
    b.Box({0.5f, height * 0.9f, 0.12f}, 0.f, FarmPalette::roof,
          at.Then(Placement({0.f, height * 0.45f, -radius - 0.1f})));
}

void AddTree(MeshBuilder& b, TreeKind kind, float height, float shade, const Placement& at) {
    // Clamped so that a shade outside 0..1 cannot push the leaf colour past its two ends: 18%
    // towards black at 0, 45% towards grass at 1.
    const float t = std::clamp(shade, 0.f, 1.f);
    // Each kind has its own green; shade moves it a little darker or lighter so no two trees match.
    auto tint = [t](const Color& c) {
        return Blend(Blend(c, Color::black(), 0.18f), Blend(c, FarmPalette::grass, 0.45f), t);
    };
    switch (kind) {
    case TreeKind::Pine: {
        const float trunk = height * 0.06f;
        b.Lathe({{0.f, 0.f}, {trunk, 0.f}, {trunk * 0.7f, height * 0.4f}, {0.f, height * 0.4f}}, 6, FarmPalette::trunk,
                at);
        // Three tiers of needles, narrower upwards.
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers start at 0.22, 0.44 and 0.66 of the height and are each 0.38 tall, so each
            // begins inside the one below and no trunk shows between them. The trunk's top, at
            // 0.4, is hidden the same way.
            const float base = height * (0.22f + 0.22f * static_cast<float>(tier));
            const float r = height * (0.3f - 0.07f * static_cast<float>(tier));
            const float top = base + height * 0.38f;
            b.Lathe({{0.f, base}, {r, base + height * 0.04f}, {0.f, top}}, 8,
                    Blend(tint(FarmPalette::pine), Color::black(), 0.15f - 0.06f * static_cast<float>(tier)), at);
        }
        break;
    }
    case TreeKind::Oak: {
        const float trunk = height * 0.07f;
        b.Lathe({{0.f, 0.f},
                 {trunk * 1.3f, 0.f},
                 {trunk, height * 0.15f},
                 {trunk * 0.8f, height * 0.55f},
                 {0.f, height * 0.55f}},
                7, FarmPalette::trunk, at);
        // A crown of overlapping round clumps.
        const Vector3 clumps[] = {{0.f, 0.7f, 0.f}, {0.2f, 0.58f, 0.1f}, {-0.18f, 0.6f, -0.08f}};
        for (size_t i = 0; i < 3; ++i) {
            // The first clump, centred at 0.7 with radius 0.3, spans 0.4 to 1.0 of the height: it
            // swallows the trunk's end at 0.55 and sets the tree's full height.
            const float r = height * (i == 0 ? 0.3f : 0.22f);
            std::vector<Vector2> sphere;
            for (int k = 0; k <= 4; ++k) {
                // Runs from -90 to 90 degrees in 45 degree steps, tracing a half circle from the
                // bottom pole to the top.
                const float a = -1.5707963f + 3.14159265f * static_cast<float>(k) / 4.f;
                sphere.push_back({r * std::cos(a), r * std::sin(a)});
            }
            // The cosine at the poles leaves a tiny rounding remainder; exact zeros close the
            // clump on its axis.
            sphere.front().x = 0.f;
            sphere.back().x = 0.f;
            b.Lathe(sphere, 7, Blend(tint(FarmPalette::leaves), Color::white(), 0.06f * static_cast<float>(i)),
                    at.Then(Placement(clumps[i] * height, {0.f, 37.f * static_cast<float>(i), 0.f})));
        }
        break;
    }
    case TreeKind::Birch: {
        const float trunk = height * 0.035f;
        // The trunk ends at 0.7 of the height, inside the leaves, which run from 0.3 to the top.
        b.Lathe({{0.f, 0.f}, {trunk, 0.f}, {trunk * 0.8f, height * 0.7f}, {0.f, height * 0.7f}}, 6, kBirchBark, at);
        const Color birchLeaves = tint(FarmPalette::birch);
        b.Lathe({{0.f, height * 0.3f},
                 {height * 0.16f, height * 0.42f},
                 {height * 0.18f, height * 0.62f},
                 {height * 0.1f, height * 0.88f},
                 {0.f, height}},
                8, birchLeaves, at);
        break;
    }
    }
}

void AddRock(MeshBuilder& b, float size, int seed, const Placement& at) {
    // Each Jitter call has its own salt, so one seed varies width, height, colour, turn and
    // stretch separately. The lowest point lies 0.2 of the radius under the ground, which hides
    // the foot when the stone tilts by up to 6 degrees.
    const float r = size * 0.5f;
    b.Lathe({{0.f, -r * 0.2f},
             {r * (0.9f + 0.15f * Jitter(seed, 1)), 0.f},
             {r * (0.75f + 0.1f * Jitter(seed, 2)), r * 0.45f},
             {r * 0.35f, r * (0.7f + 0.15f * Jitter(seed, 3))},
             {0.f, r * 0.75f}},
            6, Blend(FarmPalette::rock, Color::white(), 0.08f * (Jitter(seed, 4) + 1.f)),
            at.Then(Placement({}, {6.f * Jitter(seed, 5), 60.f * Jitter(seed, 6), 6.f * Jitter(seed, 7)},
                              {1.f + 0.3f * Jitter(seed, 8), 1.f, 1.f - 0.2f * Jitter(seed, 9)})));
}

void AddGrassTuft(MeshBuilder& b, float shade, const Placement& at) {
    const Color blade = Blend(FarmPalette::grassShade, FarmPalette::shoots, std::clamp(shade, 0.f, 1.f));
    // Blades lean 18 degrees at yaws of 20, 140 and 260, with lengths of 0.4, 0.5 and 0.6 so the
    // tuft looks uneven.
    for (int i = 0; i < 3; ++i) {
        const float angle = 120.f * static_cast<float>(i) + 20.f;
        // Open at the foot: the blade stands in the grass.
        b.Lathe({{0.06f, 0.f}, {0.f, 0.4f + 0.1f * static_cast<float>(i % 3)}}, 3, blade,
                at.Then(Placement({0.f, 0.f, 0.f}, {18.f, angle, 0.f})));
    }
}

void AddFlower(MeshBuilder& b, const Color& head, const Placement& at) {
    b.Lathe({{0.02f, 0.f}, {0.f, 0.3f}}, 3, FarmPalette::grassShade, at);
    // The head starts at 0.27, just under the stem's tip at 0.3, so the two join without a gap.
    b.Lathe({{0.f, 0.27f}, {0.09f, 0.31f}, {0.f, 0.36f}}, 5, head, at);
}

void AddPondShore(MeshBuilder& b, float waterRadius) {
    const float inner = waterRadius * 0.94f, outer = waterRadius + 2.5f;
    // The profile ends where it began, which makes a closed ring with an open middle. For a radius
    // of 10 it runs from 9.4, under the water's edge, to 12.5, with its 0.13 high crest at 10.
    b.Lathe({{inner, 0.01f}, {outer, 0.01f}, {waterRadius, 0.13f}, {inner, 0.01f}}, 28, FarmPalette::shore);
    for (int i = 0; i < 9; ++i) {
        // Pebbles are 0.7 radians apart and shift by at most 0.3, so neighbours keep their order
        // round the pond. The reach stays 0.6 to 1.8 outside the water, on the sand.
        const float angle = 0.7f * static_cast<float>(i) + 0.3f * Jitter(i, 20);
        const float reach = waterRadius + 0.6f + 1.2f * (Jitter(i, 21) + 1.f) * 0.5f;
        AddRock(b, 0.3f + 0.25f * (Jitter(i, 22) + 1.f), i + 100,
                Placement({reach * std::sin(angle), 0.02f, reach * std::cos(angle)}));
    }
}

void AddFence(MeshBuilder& b, const Vector3& from, const Vector3& to) {
    const Vector3 span = to - from;
    const float length = span.magnitude();
    // Points this close give no usable direction, so nothing is added.
    if (length < 0.01f) return;
    // Yaw 0 points along +z, matching the rails, whose long side is z.
    const float yaw = std::atan2(span.x, span.z) * 180.f / 3.14159265f;
    // Counts the gaps, not the posts: 10 m gives 3 gaps of 3.33 m and, as the loop includes both
    // ends, 4 posts.
    const int posts = std::max(1, static_cast<int>(std::ceil(length / 4.f)));
    for (int i = 0; i <= posts; ++i) {
        const Vector3 p = from + span * (static_cast<float>(i) / static_cast<float>(posts));
        b.Box({0.16f, 1.1f, 0.16f}, 0.f, FarmPalette::wood, Placement(p + Vector3{0.f, 0.55f, 0.f}, {0.f, yaw, 0.f}));
    }
    // One rail spans the whole length from the middle and is turned by yaw only, so the two ends
    // are expected at about the same height.
    const Vector3 mid = (from + to) * 0.5f;
    for (float y : {0.45f, 0.85f})
        b.Box({0.06f, 0.14f, length}, 0.f, Blend(FarmPalette::wood, Color::white(), 0.15f),
              Placement(mid + Vector3{0.f, y, 0.f}, {0.f, yaw, 0.f}));
}

} // namespace tf::content
