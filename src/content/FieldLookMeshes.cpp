/*
 * Builds the mesh of a field patch from its state, crop, size and detail level, and keeps each one
 * for reuse. FieldLookMeshes::Get looks in its cache first and, on a miss, has AddFieldLook fill a
 * MeshBuilder. AddFieldLook asks LookOf for the relief and colours, lays out rows or scattered
 * plants with the small helpers, and adds the soil slab last. Shapes are centred on the origin in
 * x and z and stand on the slab's top at floor. ReliefHeight repeats the heights used here, so the
 * two have to change together.
 */
#include "content/FieldLookMeshes.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tf::content {
namespace {

constexpr float kRowSpacing = 0.7f; // metres between furrows, rows and plant rows
constexpr float kFurrowHeight = 0.22f;
constexpr float kRowHeight = 0.08f;
constexpr float kShootHeight = 0.28f;
constexpr float kPlantHeight = 0.55f;
constexpr float kMissedBolls = 0.1f; // share of the places along the stubble rows where a boll was left

// The same scatter on every build, so a field always looks the same.
class Scatter {
public:
    // The unsigned seed wraps on overflow by definition. Its top 24 bits fit a float exactly, so
    // the result is at least 0 and stays below 1.
    float Next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    }
    // The spread is the full width, not the reach to one side: 0.3 gives offsets from -0.15 to
    // just under 0.15.
    float Around(float spread) { return (Next() - 0.5f) * spread; }

private:
    std::uint32_t seed_ = 2024u;
};

// Rounds down, so rows are never closer than asked unless the patch is narrower than one spacing,
// which still gets one row.
int RowCount(float width, float spacing) { return std::max(1, static_cast<int>(width / spacing)); }
// Centre of the i-th of count equal strips, measured from the patch's middle. A 5 m width at 0.7 m
// spacing gives 7 rows about 0.714 m apart, the first at about -2.14. It serves for z as well,
// with the depth as width.
float RowX(int i, int count, float width) {
    return (static_cast<float>(i) + 0.5f) * width / static_cast<float>(count) - 0.5f * width;
}

void Slab(MeshBuilder& b, float width, float depth, float floor, const Color& color) {
    b.Box({width, floor, depth}, 0.f, color, Placement({0.f, 0.5f * floor, 0.f}));
}

// A ridge of height h along z, standing on y.
void Ridge(MeshBuilder& b, float x, float y, float w, float h, float depth, const Color& color) {
    b.Prism(w, h, depth, color, Placement({x, y + 0.5f * h, 0.f}));
}

// Two crossed blades standing on a point: a shoot, a young plant, a tuft of ears.
void Tuft(MeshBuilder& b, const Vector3& at, float w, float h, float yaw, const Color& color) {
    // The second blade is a quarter turn from the first, so a tuft seen edge-on to one still shows
    // the other.
    for (float turn : {0.f, 90.f})
        b.Prism(w, h, 0.04f, color, Placement(at + Vector3{0.f, 0.5f * h, 0.f}, {0.f, yaw + turn, 0.f}));
}

// Plants along every row, step metres apart, each placed by plant(x, z).
template <class F>
void AlongRows(float width, float depth, float step, F plant) {
    const int rows = RowCount(width, kRowSpacing);
    // The places are fitted to the depth as the rows are to the width, so step is a minimum
    // distance and both ends keep a margin of half a step.
    const int per = std::max(1, static_cast<int>(depth / step));
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < per; ++i) plant(RowX(r, rows, width), RowX(i, per, depth));
}

void AddWheat(MeshBuilder& b, const FieldStateLook& look, float width, float depth, float floor, FieldDetail detail) {
    // Heights above floor: the body ends at 0.85, the ridges at 1.07, and the tufts start sunk at
    // 0.75 and end at 1.22 at most, within ReliefHeight's 1.25.
    constexpr float body = 0.85f;
    // The ears: a ridge along each row, and tufts standing out of it.
    const int rows = RowCount(width, kRowSpacing);
    for (int i = 0; i < rows; ++i) Ridge(b, RowX(i, rows, width), floor + body, 0.5f, 0.22f, depth, look.accent);
    Scatter s;
    AlongRows(width, depth, detail == FieldDetail::High ? 0.8f : 1.6f, [&](float x, float z) {
        Tuft(b, {x + s.Around(0.2f), floor + body - 0.1f, z + s.Around(0.3f)}, 0.32f, 0.42f + s.Around(0.1f),
             360.f * s.Next(), look.accent);
    });
    // Last, so the pixels the plants cover are not shaded twice.
    b.Box({width, body, depth}, 0.f, look.top, Placement({0.f, floor + 0.5f * body, 0.f}));
}

void AddCorn(MeshBuilder& b, const FieldStateLook& look, float width, float depth, float floor, FieldDetail detail) {
    constexpr float leaves = 1.3f;
    Scatter s;
    // The spacing counts in both directions, so detail weighs heavily here: a 10 by 10 m patch has
    // 100 stalks at high detail and 36 at low.
    const float spacing = detail == FieldDetail::High ? 1.f : 1.6f;
    const int across = RowCount(width, spacing), along = RowCount(depth, spacing);
    for (int r = 0; r < across; ++r) {
        for (int i = 0; i < along; ++i) {
            // Stalks start 0.1 below the top of the leaf block, so no gap shows under them. With h
            // at most 1.1 they end at 2.3, the height ReliefHeight gives for corn.
            const Vector3 at{RowX(r, across, width) + s.Around(0.3f), floor + leaves - 0.1f,
                             RowX(i, along, depth) + s.Around(0.3f)};
            const float h = 1.f + s.Around(0.2f);
            const float yaw = 360.f * s.Next();
            b.Box({0.12f, h, 0.12f}, 0.f, look.top, Placement(at + Vector3{0.f, 0.5f * h, 0.f}));
            Tuft(b, at + Vector3{0.f, 0.15f, 0.f}, 0.7f, 0.5f, yaw, look.top);
            b.Box({0.16f, 0.38f, 0.16f}, 0.f, look.accent, Placement(at + Vector3{0.1f, 0.3f, 0.f}, {0.f, yaw, -18.f}));
        }
    }
    // Last, so the pixels the plants cover are not shaded twice.
    b.Box({width, leaves, depth}, 0.f, look.top, Placement({0.f, floor + 0.5f * leaves, 0.f}));
}

void AddCotton(MeshBuilder& b, const FieldStateLook& look, float width, float depth, float floor, FieldDetail detail) {
    constexpr float bushes = 0.65f;
    Scatter s;
    const float step = detail == FieldDetail::High ? 0.4f : 0.75f;
    AlongRows(width, depth, step, [&](float x, float z) {
        // Bolls are cubes of 0.15 to 0.21 m, centred within 0.05 of the bushes' top, so they sit
        // partly sunk in it.
        const float k = 0.18f + s.Around(0.06f);
        b.Box({k, k, k}, 0.f, look.accent,
              Placement({x + s.Around(0.35f), floor + bushes + s.Around(0.1f), z + s.Around(0.2f)},
                        {45.f, 360.f * s.Next(), 35.f}));
    });
    // Last, so the pixels the plants cover are not shaded twice.
    b.Box({width, bushes, depth}, 0.f, look.top, Placement({0.f, floor + 0.5f * bushes, 0.f}));
}

} // namespace

// Quality levels 0 and 1 get the sparse meshes, 2 and up the dense ones.
FieldDetail CurrentFieldDetail() {
    return QualitySettings::GetQualityLevel() <= 1 ? FieldDetail::Low : FieldDetail::High;
}

// Height above floor, not above the ground under the slab. Varying shapes count at their tallest:
// plants are 0.55 plus half of their 0.12 spread, which makes 0.61.
float ReliefHeight(FieldState state, LevelCrop crop) {
    switch (LookOf(state, crop).relief) {
    case FieldRelief::Flat: return 0.012f;
    case FieldRelief::Furrows: return kFurrowHeight;
    case FieldRelief::Rows: return kRowHeight + 0.012f;
    case FieldRelief::Shoots: return kRowHeight * 0.6f + kShootHeight;
    case FieldRelief::Plants: return kPlantHeight + 0.06f;
    case FieldRelief::Crop: return crop == LevelCrop::Corn ? 2.3f : crop == LevelCrop::Cotton ? 0.9f : 1.25f;
    case FieldRelief::Stumps: return 0.15f;
    }
    return 0.f;
}

void AddFieldLook(MeshBuilder& b, FieldState state, LevelCrop crop, float width, float depth, float floor,
                  FieldDetail detail) {
    const FieldStateLook look = LookOf(state, crop);
    const bool high = detail == FieldDetail::High;
    // The relief goes in before the slab under it: drawn first, it hides the slab's pixels from shading.
    switch (look.relief) {
    case FieldRelief::Flat: {
        // Scrape marks of the blade: pale bands along the driving line.
        const int bands = RowCount(width, 1.6f);
        // Each band is 0.012 thick and centred 0.006 above floor, so it rests on the slab instead
        // of sharing its top face, which would flicker.
        for (int i = 0; i < bands; ++i)
            b.Box({0.35f, 0.012f, depth}, 0.f, look.top, Placement({RowX(i, bands, width), floor + 0.006f, 0.f}));
        Slab(b, width, depth, floor, look.ground);
        break;
    }
    case FieldRelief::Furrows: {
        const int rows = RowCount(width, kRowSpacing);
        // Ridges 0.62 wide at 0.7 or more apart leave a strip of the ground colour showing as the
        // trough.
        for (int i = 0; i < rows; ++i) Ridge(b, RowX(i, rows, width), floor, 0.62f, kFurrowHeight, depth, look.top);
        Slab(b, width, depth, floor, look.ground);
        break;
    }
    case FieldRelief::Rows:
    case FieldRelief::Shoots: {
        const bool shoots = look.relief == FieldRelief::Shoots;
        // Shoots stand on lower rows, 0.048 instead of 0.08, and ReliefHeight uses the same
        // factor.
        const float rowHeight = shoots ? kRowHeight * 0.6f : kRowHeight;
        const int rows = RowCount(width, kRowSpacing);
        for (int i = 0; i < rows; ++i) {
            const float x = RowX(i, rows, width);
            b.Box({0.42f, rowHeight, depth}, 0.f, look.top, Placement({x, floor + 0.5f * rowHeight, 0.f}));
            if (!shoots)
                b.Box({0.08f, 0.012f, depth}, 0.f, look.accent, Placement({x, floor + rowHeight + 0.006f, 0.f}));
        }
        if (shoots) {
            Scatter s;
            // Uses the same row count as the loop above, so the shoots land on the middle of the
            // rows; only z is scattered.
            AlongRows(width, depth, high ? 0.5f : 1.f, [&](float x, float z) {
                Tuft(b, {x, floor + rowHeight, z + s.Around(0.15f)}, 0.2f, kShootHeight, 360.f * s.Next(), look.accent);
            });
        }
        Slab(b, width, depth, floor, look.ground);
        break;
    }
    case FieldRelief::Plants: {
        Scatter s;
        AlongRows(width, depth, high ? 0.55f : 1.1f, [&](float x, float z) {
            Tuft(b, {x, floor, z + s.Around(0.15f)}, 0.5f, kPlantHeight + s.Around(0.12f), 360.f * s.Next(), look.top);
        });
        Slab(b, width, depth, floor, look.ground);
        break;
    }
    case FieldRelief::Crop:
        // Wheat is also the fallback for a crop that is neither corn nor cotton.
        if (crop == LevelCrop::Corn) AddCorn(b, look, width, depth, floor, detail);
        else if (crop == LevelCrop::Cotton) AddCotton(b, look, width, depth, floor, detail);
        else AddWheat(b, look, width, depth, floor, detail);
        Slab(b, width, depth, floor, look.ground);
        break;
    case FieldRelief::Stumps: {
        // Half the usual spacing: a 5 m width has 14 lines of stalks where the other reliefs have
        // 7 rows.
        const int rows = RowCount(width, kRowSpacing * 0.5f);
        for (int i = 0; i < rows; ++i) Ridge(b, RowX(i, rows, width), floor, 0.14f, 0.12f, depth, look.top);
        if (crop == LevelCrop::Cotton) {
            // A stray boll the picker missed here and there, not a second crop.
            Scatter s;
            AlongRows(width, depth, high ? 1.2f : 2.4f, [&](float x, float z) {
                const bool missed = s.Next() < kMissedBolls;
                // Drawn before the test, so every place uses up two numbers whether or not it gets
                // a boll. Changing kMissedBolls then adds or removes bolls without moving the
                // others.
                const float dx = s.Around(0.3f);
                if (missed)
                    b.Box({0.12f, 0.12f, 0.12f}, 0.f, look.accent,
                          Placement({x + dx, floor + 0.06f, z}, {45.f, 30.f, 0.f}));
            });
        }
        Slab(b, width, depth, floor, look.ground);
        break;
    }
    }
}

std::shared_ptr<Mesh> FieldLookMeshes::Get(FieldState state, float width, float depth, float floor) {
    // The key compares the sizes exactly, so a tiny difference in width builds another mesh. The
    // crop and detail are not part of it: changing either later would leave the meshes already
    // built as they were.
    auto& slot = meshes_[{static_cast<int>(state), width, depth, floor}];
    if (!slot) {
        MeshBuilder b;
        AddFieldLook(b, state, crop_, width, depth, floor, detail_);
        // The name carries only the state's number, such as Field2 for Plowed, so patches of
        // different sizes share it.
        slot = b.Build("Field" + std::to_string(static_cast<int>(state)));
    }
    // The cache keeps its own share of the mesh, so it outlives the callers that drop theirs.
    return slot;
}

} // namespace tf::content
