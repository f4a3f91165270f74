/*
 * Assembles the farm machines, their loads and stand props from boxes, lathed profiles and prisms,
 * with measurements in metres. Each mesh function fills a fresh MeshBuilder, directly or through
 * the helpers in the anonymous namespace, and finishes with a named Build. The planer, header and
 * reel helpers take a Placement, so the same geometry serves a part drawn alone and one fitted
 * into a larger machine. The heap functions build nothing; they read one shared table for the
 * trolley's load. No state is kept between calls.
 */
#include "content/MachineMeshes.h"

#include "content/SceneryMeshes.h"
#include "platform/art/Palette.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tf::content {
namespace {

// Multiply by this to turn radians into degrees; AddReel divides by it to go the other way.
constexpr float kDegrees = 180.f / 3.14159265f;
const Color kSteel = MachinePalette::steel;
const Color kEdge = Blend(MachinePalette::steel, MachinePalette::dark, 0.45f); // worn cutting edges
const Color kFrame = MachinePalette::dark;
// The trough's centre in the header's space, and the reel above its front.
const Vector3 kTroughInHead{0.f, 0.7f, 0.6f};
// Shared by HeaderMesh and ReelPosition, so a separately turned reel sits exactly where the
// built-in one is drawn.
const Vector3 kReelInHead{0.f, 1.4f, 1.0f};

// Four heaps quarter the bed, two cover its halves and two stand in the middle. With every foot at
// y = 0 the heights climb from 0.35 to 1.25, so a new heap always tops the earlier ones. The
// quarter heaps reach x = 1.1 (0.55 + half of 1.1), the inner face of the trolley's side planks;
// wider ones would poke through.
constexpr std::array<TrolleyHeap, 8> kHeaps{{
    {{-0.55f, 0.f, 1.0f}, {1.1f, 0.35f, 1.9f}},
    {{0.55f, 0.f, 1.0f}, {1.1f, 0.4f, 1.9f}},
    {{-0.55f, 0.f, -0.9f}, {1.1f, 0.45f, 1.9f}},
    {{0.55f, 0.f, -0.9f}, {1.1f, 0.5f, 1.9f}},
    {{0.f, 0.f, 0.9f}, {2.1f, 0.7f, 1.9f}},
    {{0.f, 0.f, -0.9f}, {2.1f, 0.85f, 1.9f}},
    {{0.f, 0.f, 0.f}, {2.f, 1.05f, 3.2f}},
    {{0.f, 0.f, 0.f}, {1.7f, 1.25f, 2.6f}},
}};

// A round bar of radius r and length along x, centred at `at`.
void BarAlongX(MeshBuilder& b, float r, float length, const Color& c, const Vector3& at, int segments = 10) {
    // Lathe points are a radius and an offset along the local y axis; the 90 degree roll lays that
    // axis along x. Starting and ending at radius 0 closes both ends of the bar.
    const float h = length * 0.5f;
    b.Lathe({{0.f, -h}, {r, -h}, {r, h}, {0.f, h}}, segments, c, Placement(at, {0.f, 0.f, 90.f}));
}

// A straight beam of square section from a to b.
void Beam(MeshBuilder& b, const Vector3& from, const Vector3& to, float thickness, const Color& c) {
    // The box is built along z and then aimed along the span. Pitch is negated because a positive
    // pitch tips +z downwards: a span of (0, 1, 1) needs -45 degrees. Using atan2 also copes with
    // a vertical beam, where flat is 0 and a plain division would fail.
    const Vector3 span = to - from;
    const float flat = std::sqrt(span.x * span.x + span.z * span.z);
    const float yaw = std::atan2(span.x, span.z) * kDegrees;
    const float pitch = -std::atan2(span.y, flat) * kDegrees;
    // Thin bars stay sharp: a bevel on them would not show and only cost triangles.
    b.Box({thickness, thickness, span.magnitude()}, thickness > 0.15f ? thickness * 0.25f : 0.f, c,
          Placement((from + to) * 0.5f, {pitch, yaw, 0.f}));
}

// A wheel on an axle along x: a tyre with rounded shoulders, a rim and a hub.
void Wheel(MeshBuilder& b, float radius, float width, const Color& rim, const Vector3& at) {
    // The bore is both the tyre's inner radius and the rim's outer radius, so the two meet without
    // a gap. The tyre profile returns to its first point, which makes it a closed ring. Callers
    // put the centre at a height equal to the radius so that the wheel touches the ground.
    const float w = width * 0.5f, bore = radius * 0.62f;
    const Placement axle(at, {0.f, 0.f, 90.f});
    b.Lathe({{bore, -w},
             {radius * 0.9f, -w},
             {radius, -w * 0.6f},
             {radius, w * 0.6f},
             {radius * 0.9f, w},
             {bore, w},
             {bore, -w}},
            14, MachinePalette::tyre, axle);
    // The rim takes 85 % of the width, so it sits back inside the tyre.
    b.Lathe({{0.f, -w * 0.85f}, {bore, -w * 0.85f}, {bore, w * 0.85f}, {0.f, w * 0.85f}}, 12, rim, axle);
    // The hub runs the full width and so stands out from the recessed rim.
    b.Lathe({{0.f, -w}, {bore * 0.35f, -w}, {bore * 0.35f, w}, {0.f, w}}, 6, kFrame, axle);
}

// A pair of drawbars meeting at the hitch eye (at the origin's height y, at z = tip).
void AFrame(MeshBuilder& b, float spread, float y, float from, float tip, const Color& c) {
    // Both bars end at x = 0. A thickness of 0.14 stays under Beam's bevel limit of 0.15, so they
    // are plain boxes.
    for (float side : {-1.f, 1.f}) Beam(b, {side * spread, y, from}, {0.f, y, tip}, 0.14f, c);
    // A closed profile between radii 0.05 and 0.12 gives a flat ring with an open hole, its axis
    // upright.
    b.Lathe({{0.12f, -0.04f}, {0.12f, 0.04f}, {0.05f, 0.04f}, {0.05f, -0.04f}, {0.12f, -0.04f}}, 8, kFrame,
            Placement({0.f, y, tip}));
}

// Positions are relative to the blade's centre; `at` then carries the whole blade to its place.
void AddPlanerBlade(MeshBuilder& b, const Placement& at) {
    // A curved mouldboard leaning back over a darker cutting edge, with end plates that ride on the ground.
    b.Box({6.3f, 0.42f, 0.1f}, 0.04f, kSteel, at.Then(Placement({0.f, 0.08f, 0.02f}, {-14.f, 0.f, 0.f})));
    // The upper sheet leans 40 degrees against the lower one's 14, so two flat boxes read as one
    // curve.
    b.Box({6.3f, 0.2f, 0.1f}, 0.f, kSteel, at.Then(Placement({0.f, 0.3f, -0.06f}, {-40.f, 0.f, 0.f})));
    b.Box({6.4f, 0.1f, 0.2f}, 0.f, kEdge, at.Then(Placement({0.f, -0.27f, 0.05f})));
    for (float x : {-3.2f, 3.2f}) b.Box({0.1f, 0.62f, 0.55f}, 0.f, kEdge, at.Then(Placement({x, 0.f, 0.1f})));
}

// Uses the blade's centre as its origin too, so blade and frame fit together only when both get
// the same placement.
void AddPlanerFrame(MeshBuilder& b, const Color& paint, const Placement& at) {
    b.Box({5.5f, 0.26f, 0.34f}, 0.08f, paint, at.Then(Placement({0.f, 0.5f, 0.6f})));
    for (float x : {-2.f, 0.f, 2.f}) {
        b.Box({0.16f, 0.5f, 0.14f}, 0.f, paint, at.Then(Placement({x, 0.3f, 0.3f}, {-35.f, 0.f, 0.f})));
    }
    // The yaw brings the bars together at the eye: half the length, 0.725, times sin 33 is about
    // 0.4, which cancels the side offset, and the front ends reach z = 1.2 + 0.61 = 1.81, next to
    // the eye at 1.8.
    for (float side : {-1.f, 1.f})
        b.Box({0.14f, 0.14f, 1.45f}, 0.f, paint,
              at.Then(Placement({side * 0.4f, 0.4f, 1.2f}, {0.f, side * -33.f, 0.f})));
    b.Lathe({{0.12f, -0.04f}, {0.12f, 0.04f}, {0.05f, 0.04f}, {0.05f, -0.04f}, {0.12f, -0.04f}}, 8, kFrame,
            at.Then(Placement({0.f, 0.4f, 1.8f})));
}

void AddPlow(MeshBuilder& b, const Color& paint) {
    // A headstock at the hitch, a beam running back diagonally, and four big shiny shares on legs along it.
    const Color share = Blend(MachinePalette::steel, MachinePalette::white, 0.25f);
    b.Box({0.9f, 0.6f, 0.14f}, 0.05f, paint, Placement({0.f, 0.85f, -0.25f}));
    Beam(b, {0.f, 1.0f, -0.3f}, {-0.9f, 1.0f, -0.62f}, 0.18f, paint);
    // This beam falls back 1.5 over a width of 2.5, a slope of -0.6 that the shares below must
    // follow.
    Beam(b, {-1.2f, 1.0f, -0.55f}, {1.3f, 1.0f, -2.05f}, 0.2f, paint);
    for (int i = 0; i < 4; ++i) {
        // Steps of 0.75 across and 0.45 back give the beam's slope of -0.6, which keeps the legs
        // under it. The last leg is at x = 1.15, z = -1.95, where the beam is at about -1.96.
        // Change one step alone and the legs drift off the beam.
        const float x = -1.1f + 0.75f * static_cast<float>(i), z = -0.6f - 0.45f * static_cast<float>(i);
        b.Box({0.12f, 0.55f, 0.16f}, 0.f, paint, Placement({x, 0.7f, z}));
        // The mouldboard: a sheet that twists from the point up and out to the side, over a dark share point.
        b.Box({0.75f, 0.5f, 0.07f}, 0.f, share, Placement({x + 0.16f, 0.32f, z - 0.08f}, {-20.f, 38.f, 0.f}));
        b.Box({0.4f, 0.28f, 0.07f}, 0.f, share, Placement({x + 0.52f, 0.5f, z - 0.38f}, {-35.f, 58.f, 0.f}));
        b.Box({0.14f, 0.08f, 0.5f}, 0.f, kEdge, Placement({x - 0.12f, 0.12f, z + 0.18f}, {0.f, 38.f, 0.f}));
    }
    // An arm drops from the beam's rear end to the wheel that carries the back of the plow.
    Beam(b, {1.3f, 1.0f, -2.05f}, {1.5f, 0.4f, -2.15f}, 0.12f, paint);
    Wheel(b, 0.36f, 0.2f, paint, {1.6f, 0.36f, -2.2f});
}

void AddSeeder(MeshBuilder& b, const Color& paint) {
    const Color lid = Blend(paint, MachinePalette::dark, 0.3f);
    AFrame(b, 0.9f, 0.72f, -0.9f, 0.f, kFrame);
    b.Box({5.8f, 0.16f, 0.16f}, 0.04f, kFrame, Placement({0.f, 0.75f, -1.3f}));
    // The hopper: narrow at the foot, wide at the lid, so it reads as a bin from any side.
    b.Box({5.1f, 0.4f, 0.65f}, 0.1f, paint, Placement({0.f, 0.98f, -1.3f}));
    b.Box({5.5f, 0.42f, 1.05f}, 0.12f, paint, Placement({0.f, 1.32f, -1.3f}));
    b.Box({5.6f, 0.1f, 1.15f}, 0.05f, lid, Placement({0.f, 1.56f, -1.3f}, {-4.f, 0.f, 0.f}));
    // A trim band over the joint of the two bins. It is 0.02 larger than the upper bin in width
    // and depth, so its faces stand clear of the paint instead of flickering against it.
    b.Box({5.52f, 0.08f, 1.07f}, 0.f, MachinePalette::white, Placement({0.f, 1.18f, -1.3f}));
    for (int i = 0; i < 10; ++i) {
        // Ten rows 0.55 apart run from -2.48 to 2.47, centred under the hopper.
        const float x = -2.48f + 0.55f * static_cast<float>(i);
        b.Box({0.06f, 0.5f, 0.06f}, 0.f, kFrame, Placement({x, 0.52f, -1.55f}, {20.f, 0.f, 0.f}));
        // The roll stands the disc on edge and the small yaw sets it slightly across the way of
        // travel. With radius 0.2 at height 0.22 its rim stays just above the ground.
        b.Lathe({{0.f, -0.02f}, {0.2f, -0.02f}, {0.2f, 0.02f}, {0.f, 0.02f}}, 10, kEdge,
                Placement({x, 0.22f, -1.7f}, {0.f, 8.f, 90.f}));
    }
    // The press roller's height equals its radius, so it rests on the ground.
    BarAlongX(b, 0.17f, 5.4f, MachinePalette::tyre, {0.f, 0.17f, -2.15f}, 12);
    for (float side : {-1.f, 1.f}) {
        Beam(b, {side * 2.75f, 0.75f, -1.3f}, {side * 2.75f, 0.2f, -2.15f}, 0.1f, kFrame);
        Wheel(b, 0.36f, 0.22f, paint, {side * 2.98f, 0.36f, -1.3f});
    }
}

void AddWaterTank(MeshBuilder& b, const Color& paint) {
    AFrame(b, 0.45f, 0.62f, -0.45f, 0.f, kFrame);
    b.Box({1.1f, 0.18f, 3.2f}, 0.04f, kFrame, Placement({0.f, 0.62f, -1.9f}));
    // The tank lies along the way of travel, domed at both ends, with two straps; kept low so the camera
    // behind still sees the tractor over it.
    const Placement tank({0.f, 1.3f, -1.9f}, {90.f, 0.f, 0.f});
    // The placement's 90 degree pitch lays the lathe axis along z. The profile is the same at both
    // ends, so the direction of that turn does not matter.
    b.Lathe({{0.f, -1.5f},
             {0.4f, -1.45f},
             {0.63f, -1.3f},
             {0.7f, -1.08f},
             {0.7f, 1.08f},
             {0.63f, 1.3f},
             {0.4f, 1.45f},
             {0.f, 1.5f}},
            18, paint, tank);
    // The straps reuse the tank's placement, so z here is measured along the tank from its middle.
    // Their radius of 0.73 stands 0.03 out from the shell, and at 0.6 they stay on its straight
    // part, which ends at 1.08.
    for (float z : {-0.6f, 0.6f})
        b.Lathe({{0.f, z - 0.05f}, {0.73f, z - 0.05f}, {0.73f, z + 0.05f}, {0.f, z + 0.05f}}, 18, kFrame, tank);
    // The filler cap starts at 1.95, a little below the tank's top at 2.0, so no gap shows under
    // it on the curved shell.
    b.Lathe({{0.f, 0.f}, {0.18f, 0.f}, {0.18f, 0.1f}, {0.13f, 0.14f}, {0.f, 0.14f}}, 10, MachinePalette::yellow,
            Placement({0.f, 1.95f, -1.5f}));
    // The spray boom across the back, on two posts, with its nozzles.
    for (float x : {-0.4f, 0.4f}) b.Box({0.08f, 0.42f, 0.08f}, 0.f, kSteel, Placement({x, 0.72f, -3.45f}));
    BarAlongX(b, 0.06f, 6.5f, kSteel, {0.f, 0.55f, -3.5f}, 8);
    for (int i = 0; i < 9; ++i)
        b.Box({0.06f, 0.12f, 0.06f}, 0.f, kFrame, Placement({-3.f + 0.75f * static_cast<float>(i), 0.46f, -3.5f}));
    for (float side : {-1.f, 1.f}) {
        Wheel(b, 0.42f, 0.3f, MachinePalette::white, {side * 1.02f, 0.42f, -1.9f});
        b.Box({0.36f, 0.06f, 1.0f}, 0.f, paint, Placement({side * 1.02f, 0.92f, -1.9f}));
    }
}

// `at` is the trough's centre. Both kinds share the trough and auger; only the front differs.
void AddHeader(MeshBuilder& b, bool maize, const Color& paint, const Placement& at) {
    // Back wall, sloping floor and side shields of the trough, an auger inside and the cutter bar in front.
    b.Box({7.5f, 0.8f, 0.14f}, 0.05f, paint, at.Then(Placement({0.f, 0.05f, -0.6f})));
    b.Box({7.6f, 0.14f, 0.24f}, 0.05f, paint, at.Then(Placement({0.f, 0.5f, -0.56f})));
    b.Box({7.5f, 0.1f, 1.25f}, 0.f, paint, at.Then(Placement({0.f, -0.3f, 0.f}, {-4.f, 0.f, 0.f})));
    for (float side : {-1.f, 1.f}) {
        b.Box({0.1f, 0.75f, 1.3f}, 0.04f, paint, at.Then(Placement({side * 3.75f, 0.05f, 0.f})));
        b.Box({0.12f, 0.34f, 0.7f}, 0.04f, paint, at.Then(Placement({side * 3.75f, -0.2f, 0.8f}, {22.f, 0.f, 0.f})));
    }
    const Placement inside = at.Then(Placement({0.f, -0.05f, -0.2f}));
    // BarAlongX takes a position and no rotation, so a turned `at` would move the auger without
    // turning it. HeaderMesh passes a plain offset.
    BarAlongX(b, 0.2f, 7.3f, kSteel, inside.position, 12);
    b.Box({7.5f, 0.06f, 0.14f}, 0.f, kFrame, at.Then(Placement({0.f, -0.34f, 0.66f})));
    if (maize) {
        // Pointed snouts part the rows; the gaps between them take the stalks.
        for (int i = 0; i < 6; ++i) {
            const float x = -3.1f + 1.24f * static_cast<float>(i);
            // The pitch points the snout's tip forward; the 0.7 scale on local z, which then
            // stands upright, flattens it.
            b.Lathe({{0.f, 0.f}, {0.3f, 0.f}, {0.26f, 0.45f}, {0.12f, 0.95f}, {0.f, 1.15f}}, 10, paint,
                    at.Then(Placement({x, -0.12f, 0.5f}, {90.f, 0.f, 0.f}, {1.f, 1.f, 0.7f})));
        }
        // Five dark bars fill the gaps of six snouts: the first is at -2.48, midway between snouts
        // at -3.1 and -1.86.
        for (int i = 0; i < 5; ++i)
            b.Box({0.3f, 0.12f, 0.9f}, 0.f, kFrame,
                  at.Then(Placement({-2.48f + 1.24f * static_cast<float>(i), -0.28f, 0.85f})));
        // The corn head ends here, without the row of knife teeth.
        return;
    }
    // Twenty-five teeth 0.3 apart span -3.6 to 3.6, just inside the side shields at 3.75.
    for (int i = 0; i < 25; ++i)
        b.Prism(0.22f, 0.2f, 0.03f, kSteel,
                at.Then(Placement({-3.6f + 0.3f * static_cast<float>(i), -0.34f, 0.8f}, {90.f, 0.f, 0.f})));
}

void AddReel(MeshBuilder& b, const Placement& at) {
    // As with the auger, only the position reaches the shaft, so `at` should not be rotated.
    BarAlongX(b, 0.07f, 7.3f, kSteel, at.position, 8);
    // Each bar passes through the shaft and serves as two opposite arms, so three bars make six
    // arms at each of the three stations.
    for (float x : {-3.3f, 0.f, 3.3f})
        for (int k = 0; k < 3; ++k)
            b.Box({0.05f, 1.0f, 0.05f}, 0.f, kFrame,
                  at.Then(Placement({x, 0.f, 0.f}, {60.f * static_cast<float>(k), 0.f, 0.f})));
    for (int k = 0; k < 6; ++k) {
        const float a = 60.f * static_cast<float>(k);
        const float rad = a / kDegrees;
        // The angle runs from +y towards +z, and the bat is pitched by the same amount, so it
        // lines up with its arm. For k = 1 it sits at y = 0.25, z = 0.43, at radius 0.5, where the
        // arm of length 1.0 ends.
        b.Box({7.2f, 0.05f, 0.16f}, 0.f, MachinePalette::red,
              at.Then(Placement({0.f, 0.5f * std::cos(rad), 0.5f * std::sin(rad)}, {a, 0.f, 0.f})));
    }
}

} // namespace

std::shared_ptr<Mesh> RearMachineMesh(RearMachine machine, const Color& paint) {
    MeshBuilder b;
    switch (machine) {
    case RearMachine::Planner: {
        // Lifts the blade and sets it behind the hitch. Blade and frame share this placement,
        // which brings the drawbar's eye to y = 0.8, z = 0.2.
        const Placement blade({0.f, 0.4f, -1.6f});
        AddPlanerBlade(b, blade);
        AddPlanerFrame(b, paint, blade);
        return b.Build("Planer");
    }
    case RearMachine::Plow: AddPlow(b, paint); return b.Build("Plow");
    case RearMachine::Seeder: AddSeeder(b, paint); return b.Build("Seeder");
    case RearMachine::WaterTank: AddWaterTank(b, paint); return b.Build("WaterTank");
    }
    // Reached only by a value that matches no case; the mesh then has no geometry added.
    return b.Build("Machine");
}

std::shared_ptr<Mesh> PlanerBladeMesh() {
    MeshBuilder b;
    AddPlanerBlade(b, {});
    return b.Build("PlanerBlade");
}

// Built around the blade's centre, so it joins PlanerBladeMesh when both are drawn at the same
// transform.
std::shared_ptr<Mesh> PlanerFrameMesh(const Color& paint) {
    MeshBuilder b;
    AddPlanerFrame(b, paint, {});
    return b.Build("PlanerFrame");
}

std::shared_ptr<Mesh> TrolleyMesh() {
    MeshBuilder b;
    const Color paint = MachinePalette::red;
    const Color board = Blend(FarmPalette::wood, MachinePalette::white, 0.12f);
    b.Box({1.2f, 0.18f, 3.8f}, 0.04f, kFrame, Placement({0.f, 0.72f, 0.f}));
    // The bed's top is at 0.9 + 0.1 = 1.0, the level the sacks are placed for.
    b.Box({2.4f, 0.2f, 4.0f}, 0.05f, FarmPalette::wood, Placement({0.f, 0.9f, 0.f}));
    // Slatted sides, front and tail boards, held by painted posts and a top rail.
    for (int plank = 0; plank < 3; ++plank) {
        // Planks 0.14 high at steps of 0.16 leave slits of 0.02. The top one ends at 1.47, just
        // inside the rail, which starts at 1.46.
        const float y = 1.08f + 0.16f * static_cast<float>(plank);
        const Color c = plank % 2 == 0 ? FarmPalette::wood : board;
        for (float x : {-1.15f, 1.15f}) b.Box({0.1f, 0.14f, 4.0f}, 0.f, c, Placement({x, y, 0.f}));
        for (float z : {-1.97f, 1.97f}) b.Box({2.3f, 0.14f, 0.08f}, 0.f, c, Placement({0.f, y, z}));
    }
    for (float x : {-1.22f, 1.22f}) {
        for (float z : {-1.95f, -0.65f, 0.65f, 1.95f})
            b.Box({0.12f, 0.62f, 0.12f}, 0.f, paint, Placement({x, 1.22f, z}));
        b.Box({0.16f, 0.08f, 4.1f}, 0.f, paint, Placement({x, 1.5f, 0.f}));
    }
    for (float z : {-2.02f, 2.02f}) b.Box({2.5f, 0.08f, 0.14f}, 0.f, paint, Placement({0.f, 1.5f, z}));
    AFrame(b, 0.5f, 0.7f, 1.85f, 3.1f, kFrame);
    for (float side : {-1.f, 1.f}) {
        Wheel(b, 0.45f, 0.35f, MachinePalette::white, {side * 1.3f, 0.45f, -0.3f});
        // The mudguard's underside is at 0.95, leaving 0.05 above the wheel's top at 0.9.
        b.Box({0.44f, 0.06f, 1.15f}, 0.f, paint, Placement({side * 1.3f, 0.98f, -0.3f}));
        b.Box({0.22f, 0.1f, 0.05f}, 0.f, MachinePalette::red, Placement({side * 0.95f, 0.72f, -2.02f}));
    }
    return b.Build("Trolley");
}

std::shared_ptr<Mesh> HeaderMesh(bool maize, const Color& paint, bool withReel) {
    MeshBuilder b;
    AddHeader(b, maize, paint, Placement(kTroughInHead));
    // A corn head never gets a reel, whatever withReel says.
    if (withReel && !maize) AddReel(b, Placement(kReelInHead));
    return b.Build(maize ? "CornHead" : "GrainHead");
}

std::shared_ptr<Mesh> ReelMesh() {
    MeshBuilder b;
    AddReel(b, {});
    return b.Build("Reel");
}

Vector3 ReelPosition() { return kReelInHead; }

std::shared_ptr<Mesh> CropMoundMesh(const Color& crop, const Vector3& size) {
    MeshBuilder b;
    // The profile has radius 1 and height 1, so x and z are scaled by half the size and y by all
    // of it. A heap of 2.1 by 0.7 by 1.9 gets the scale 1.05, 0.7, 0.95 and keeps its foot at y =
    // 0.
    b.Lathe({{0.f, 0.f}, {1.f, 0.f}, {0.92f, 0.3f}, {0.68f, 0.68f}, {0.32f, 0.94f}, {0.f, 1.f}}, 10, crop,
            Placement({}, {}, {size.x * 0.5f, size.y, size.z * 0.5f}));
    return b.Build("CropMound");
}

std::shared_ptr<Mesh> SackLoadMesh() {
    MeshBuilder b;
    const Color tie = Blend(FarmPalette::stubble, FarmPalette::wood, 0.5f);
    // Plump sacks lying along the bed, two rows of three and two more on top.
    auto sack = [&](const Vector3& at, float yaw, int seed) {
        // The seed only picks one of three shades, a blend of 0, 0.12 or 0.24 towards white, so
        // neighbours differ and the result is the same on every build.
        const Color cloth = Blend(FarmPalette::stubble, MachinePalette::white, 0.12f * static_cast<float>(seed % 3));
        const Placement lying(at, {90.f, yaw, 0.f});
        b.Lathe({{0.f, -0.55f},
                 {0.22f, -0.52f},
                 {0.33f, -0.38f},
                 {0.36f, 0.f},
                 {0.33f, 0.38f},
                 {0.22f, 0.5f},
                 {0.f, 0.55f}},
                10, cloth, lying);
        b.Lathe({{0.f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0.6f}, {0.f, 0.6f}}, 6, tie, lying);
    };
    // Even i goes left and odd i right, while the whole-number division i / 2 picks the row: i = 3
    // is on the right at z = 0.5. At height 1.3 with radius 0.36 the sacks sink 0.06 into the bed
    // and look settled.
    for (int i = 0; i < 6; ++i)
        sack({i % 2 == 0 ? -0.5f : 0.5f, 1.3f, 1.3f - 0.8f * static_cast<float>(i / 2)}, 0.f, i);
    // The top two rest in the valley between the rows, turned slightly so that the load looks
    // hand-stacked.
    sack({0.f, 1.78f, 0.9f}, 8.f, 1);
    sack({0.f, 1.78f, -0.1f}, -6.f, 2);
    return b.Build("Sacks");
}

std::shared_ptr<Mesh> CrateMesh(const Vector3& size) {
    MeshBuilder b;
    const Color dark = Blend(FarmPalette::wood, MachinePalette::dark, 0.35f);
    // A dark core, 0.04 smaller in each dimension, shows through between the slats. The size must
    // be larger than that.
    b.Box(size - Vector3{0.04f, 0.04f, 0.04f}, 0.f, dark);
    for (int slat = 0; slat < 3; ++slat) {
        // Slats of 24 % of the height at steps of 33 % leave dark gaps of 9 %.
        const float y = size.y * (-0.33f + 0.33f * static_cast<float>(slat));
        b.Box({size.x, size.y * 0.24f, size.z}, 0.f, FarmPalette::wood, Placement({0.f, y, 0.f}));
    }
    // The corner posts stand 0.01 outside the given size, so they cover the slat ends without
    // sharing a face with them.
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            b.Box({0.08f, size.y, 0.08f}, 0.f, dark,
                  Placement({x * (size.x * 0.5f - 0.03f), 0.f, z * (size.z * 0.5f - 0.03f)}));
    return b.Build("Crate");
}

std::shared_ptr<Mesh> StandSignMesh(const Color& paint) {
    MeshBuilder b;
    b.Box({0.15f, 2.f, 0.15f}, 0.f, FarmPalette::wood, Placement({0.f, 1.f, 0.f}));
    b.Box({1.1f, 0.7f, 0.1f}, 0.06f, MachinePalette::white, Placement({0.f, 1.75f, 0.1f}));
    // Smaller but 0.02 thicker than the white board at the same centre, so the paint stands out on
    // both faces and the white remains as a border.
    b.Box({0.95f, 0.55f, 0.12f}, 0.05f, paint, Placement({0.f, 1.75f, 0.1f}));
    return b.Build("StandSign");
}

TrolleyHeap TrolleyHeapAt(int n) {
    // Heap numbers start at 1 and are clamped before the shift to an index: 0 gives the first
    // heap, 9 the eighth.
    return kHeaps[static_cast<size_t>(std::clamp(n, 1, static_cast<int>(kHeaps.size())) - 1)];
}

// Takes the highest top among the heaps so far: 4 heaps give 0.5, 6 give 0.85. Zero or a negative
// count skips the loop and returns 0, and counts above 8 stop at the table's end.
float TrolleyLoadTop(int heaps) {
    float top = 0.f;
    for (int n = 1; n <= std::min(heaps, static_cast<int>(kHeaps.size())); ++n) {
        const TrolleyHeap& heap = kHeaps[static_cast<size_t>(n - 1)];
        top = std::max(top, heap.foot.y + heap.size.y);
    }
    return top;
}

} // namespace tf::content
