/*
 * Builds the places a driver meets on the ground: finish, pond, hurdle, coins, banks and guide
 * paths. Most are a trigger zone from the kit with visible parts hung on it or beside it, and the
 * hazards also get a larger warning zone round the same centre. A zone's origin is its centre, so
 * the makers raise it by half its height and then place its parts relative to that point. Sizes
 * shared by a zone, its outline and its warning come from one constant, which keeps them in step.
 */
#include "content/ZonePrefabs.h"

#include "content/EffectLooks.h"
#include "content/PrefabKit.h"
#include "content/SceneryMeshes.h"
#include "content/SynthSounds.h"
#include "content/WaterPrefabs.h"
#include "mission/CrashZone.h"
#include "mission/HazardWarning.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>

namespace tf::content {
namespace {

constexpr float kArrowSpacing = 5.f;
constexpr float kBankLength = 12.f;
constexpr float kBankThickness = 2.f;
constexpr float kBankSlope = 14.f;    // degrees
constexpr float kPadLine = 0.35f;     // width of a zone pad's outline
constexpr float kPadLift = 0.04f;     // above the ground, clear of the yard and track
constexpr float kWarningMargin = 6.f; // metres around a hazard where the driver is warned
constexpr int kReedClumps = 18;
const Vector3 kFinishSize{6.f, 8.f, 6.f};
const Vector3 kPondCrash{12.f, 2.f, 12.f};
const Vector3 kHurdleSize{5.f, 2.f, 1.f};

// A flat arrow on the ground pointing along +z, a head on a shaft, thin enough to drive over.
std::shared_ptr<Mesh> GuideArrowMesh() {
    MeshBuilder b;
    // The prism is tipped 90 degrees about x so that its triangle lies flat; the shaft covers z
    // from -0.9 to 0 behind it.
    b.Prism(1.6f, 0.9f, 0.06f, ZonePalette::guide, Placement({0.f, 0.f, 0.3f}, {90.f, 0.f, 0.f}));
    b.Box({0.6f, 0.06f, 0.9f}, 0.f, ZonePalette::guide, Placement({0.f, 0.f, -0.45f}));
    return b.Build("GuideArrow");
}

// A red diamond on a post, glowing so it reads from afar, its face turned to yaw (degrees).
void WarningSign(PrefabKit& kit, SceneObject* parent, const Vector3& at, float yaw) {
    SceneObject* sign = kit.Group(parent, "WarningSign", at);
    sign->transform().SetLocalRotation(Quaternion::Euler(0.f, yaw, 0.f));
    kit.Part(sign, "Post", Shape::Box, {0.12f, 1.6f, 0.12f}, FarmPalette::wood, {0.f, 0.8f, 0.f});
    SceneObject* board =
        kit.Glow(sign, "Board", Shape::Box, {0.9f, 0.9f, 0.05f}, ZonePalette::danger, {0.f, 1.8f, 0.08f});
    // A 45 degree turn about z stands the square on its corner. The layers step forward along z,
    // with the post's front at 0.06, the board's at 0.105 and the mark starting at 0.11, so the
    // mark is not buried in the board.
    board->transform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, 45.f));
    kit.Glow(sign, "Mark", Shape::Box, {0.12f, 0.45f, 0.02f}, ZonePalette::stripe, {0.f, 1.85f, 0.12f});
}

// x comes first because yaw 0 looks along +z: (1, 0, 0) gives 90 and (0, 0, -1) gives 180. A zero
// vector gives 0.
float YawOf(const Vector3& direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

} // namespace

SceneObject* MakeFinishZone(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    // The centre is 4 above the ground, half the zone's height, so local y = -4 is ground level
    // for everything below. The banner at 1.5 therefore hangs from 5 to 6 metres up.
    SceneObject* finish = kit.Zone(parent, "FinishPoint", "Finish", at + Vector3{0.f, 4.f, 0.f}, kFinishSize);
    for (float x : {-3.f, 3.f})
        kit.Part(finish, "Pole", Shape::Cylinder, {0.2f, 6.f, 0.2f}, ZonePalette::stripe, {x, -1.f, 0.f});
    kit.Part(finish, "Banner", Shape::Box, {6.2f, 1.f, 0.1f}, ZonePalette::finish, {0.f, 1.5f, 0.f});
    kit.Part(finish, "Pad", Shape::Box, {5.f, 0.05f, 5.f}, ZonePalette::finish, {0.f, -3.97f, 0.f});
    MakeZonePad(kit, finish, kFinishSize);
    // The finish starts inactive, and whoever holds the returned object has to activate it before
    // it can be seen or reached.
    finish->SetActive(false);
    return finish;
}

SceneObject* MakeHazardWarning(PrefabKit& kit, SceneObject* parent, const Vector3& at, const Vector3& hazardSize,
                               std::string warning) {
    // The margin counts twice because it is added on both sides: the pond's 12 x 2 x 12 becomes 24
    // x 4 x 24. The component also gets the bare hazard size, so at must be the hazard's own
    // centre, as both callers here pass it.
    const Vector3 size = hazardSize + Vector3{2.f * kWarningMargin, 2.f, 2.f * kWarningMargin};
    SceneObject* zone = kit.Zone(parent, "HazardWarning", "HazardNear", at, size);
    auto* near = zone->AddComponent<HazardWarning>();
    near->warning = std::move(warning);
    near->hazardSize = hazardSize;
    return zone;
}

SceneObject* MakePond(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* pond = kit.Group(parent, "Pond", at);
    MakeReflecting(kit.Part(pond, "Water", Shape::Cylinder, {14.f, 0.1f, 14.f}, FarmPalette::water, {0.f, 0.05f, 0.f}),
                   FarmPalette::water);
    // The box is narrower than the round water: its sides are 6 from the middle against the
    // water's radius of 7, so a wheel may touch the edge without ending the run. Its corners, at
    // 8.49, reach past the water.
    SceneObject* crash = kit.Zone(pond, "CrashZone", "Failed", {0.f, 1.f, 0.f}, kPondCrash);
    auto* cause = crash->AddComponent<CrashZone>();
    cause->reason = "You drove into the pond.";
    SceneObject* splash = kit.Effect(pond, "Splash", {0.f, 0.15f, 0.f});
    auto* spray = splash->GetComponent<ParticleSystem>();
    spray->look = EffectLooks::Splash();
    // The spray must wait for the crash; CrashZone gets both it and the sound below through its
    // fields.
    spray->playOnAwake = false;
    cause->effect = spray;
    auto* sound = splash->AddComponent<AudioSource>();
    sound->clip = SynthSounds::Get().splash;
    cause->sound = sound;
    // Reeds ring the water just outside the crash zone's corners, and warning signs face every way in.
    const float reach = 0.5f * std::sqrt(kPondCrash.x * kPondCrash.x + kPondCrash.z * kPondCrash.z) + 0.3f;
    // reach is half the crash box's diagonal plus 0.3, about 8.79. The 18 clumps stand 20 degrees
    // apart with heights cycling through 1.2, 1.5 and 1.8.
    for (int i = 0; i < kReedClumps; ++i) {
        const float angle = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kReedClumps);
        const float tall = 1.2f + 0.3f * static_cast<float>(i % 3);
        kit.Part(pond, "Reeds", Shape::Cone, {0.9f, tall, 0.9f}, FarmPalette::bush,
                 {reach * std::sin(angle), 0.f, reach * std::cos(angle)});
    }
    for (int i = 0; i < 4; ++i) {
        // The signs stand at 45, 135, 225 and 315 degrees, off the box's corners. Using the same
        // angle as yaw turns each face away from the water, towards whoever is coming.
        const float angle = 0.5f * Mathf::PI * static_cast<float>(i) + 0.25f * Mathf::PI;
        const Vector3 out{std::sin(angle), 0.f, std::cos(angle)};
        WarningSign(kit, pond, out * (reach + 1.2f), angle * Mathf::Rad2Deg);
    }
    MakeHazardWarning(kit, pond, {0.f, 1.f, 0.f}, kPondCrash, "Careful: water ahead! Driving in ends the run.");
    MeshBuilder shore;
    // 7 is the water's radius, half of the 14 given to its cylinder; change the two together.
    AddPondShore(shore, 7.f);
    kit.Model(pond, "Shore", shore.Build("Shore"), Color::white());
    return pond;
}

SceneObject* MakeHurdle(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* hurdle = kit.Zone(parent, "Hurdle", "Hardel", at + Vector3{0.f, 1.f, 0.f}, kHurdleSize);
    // Five boards of width 1, centred from -2 to 2, fill the zone's width of 5 exactly, with red
    // at both ends.
    for (int i = 0; i < 5; ++i)
        kit.Part(hurdle, "Board", Shape::Box, {1.f, 0.4f, 0.15f},
                 i % 2 == 0 ? ZonePalette::danger : ZonePalette::stripe, {-2.f + static_cast<float>(i), 0.f, 0.f});
    for (float x : {-2.4f, 2.4f})
        kit.Part(hurdle, "Leg", Shape::Box, {0.15f, 1.f, 0.6f}, MachinePalette::dark, {x, -0.5f, 0.f});
    // Signs on both verges, on the side the road comes from the yard, and a few metres past it the other way.
    for (float z : {4.f, -4.f})
        for (float x : {-3.6f, 3.6f}) WarningSign(kit, parent, at + Vector3{x, 0.f, z}, z > 0.f ? 0.f : 180.f);
    // The warning and the signs hang from parent, not from the hurdle, so their positions start
    // again from at and they do not follow the hurdle if it is moved or hidden.
    MakeHazardWarning(kit, parent, at + Vector3{0.f, 1.f, 0.f}, kHurdleSize,
                      "Careful: barrier ahead! Hitting it ends the run.");
    return hurdle;
}

SceneObject* MakeCoin(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    // The zone runs from the ground to 2.4 and is wider than the coin, so a near pass still
    // collects it. The face is turned 90 degrees about x to stand on its edge.
    SceneObject* coin = kit.Zone(parent, "Coin", "coin", at + Vector3{0.f, 1.2f, 0.f}, {1.6f, 2.4f, 1.6f});
    kit.Part(coin, "Face", Shape::Cylinder, {1.f, 0.12f, 1.f}, ZonePalette::coin, {}, {90.f, 0.f, 0.f});
    return coin;
}

SceneObject* MakeBank(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    // A negative pitch lifts the +z end, so the bank is climbed towards +z.
    const Quaternion slope = Quaternion::Euler(-kBankSlope, 0.f, 0.f);
    // The low edge of the top face meets the ground at the foot.
    const Vector3 foot = at - Vector3{0.f, 0.05f, 0.5f * kBankLength * std::cos(kBankSlope * Mathf::Deg2Rad)};
    // Works back from the foot to the box's centre: the turned offset leads from the centre to the
    // low edge of the top face, and subtracting it puts that edge on the foot. Over a length of 12
    // at 14 degrees the top climbs about 2.9 metres. The 0.05 taken off the foot sinks the edge
    // slightly, so wheels meet no step.
    const Vector3 center = foot - slope * Vector3{0.f, 0.5f * kBankThickness, -0.5f * kBankLength};
    SceneObject* bank = kit.Solid(parent, "Bank", center, {6.f, kBankThickness, kBankLength}, FarmPalette::grass,
                                  kGroundLayer, {-kBankSlope, 0.f, 0.f});
    bank->tag = "Bank";
    return bank;
}

SceneObject* MakeZonePad(PrefabKit& kit, SceneObject* zone, const Vector3& size) {
    // Goes down half the zone's height to the ground and up by the lift, -3.96 for the finish.
    // This holds only if size is the zone's own and the zone stands on the ground.
    SceneObject* pad = kit.Group(zone, "ZonePad", {0.f, kPadLift - 0.5f * size.y, 0.f});
    // Insetting by half a line keeps the outline inside the zone: for a width of 6 the strip is
    // centred at 2.825 and ends at 3. The side strips are shortened by two line widths so they do
    // not overlap the others at the corners.
    const float x = 0.5f * (size.x - kPadLine), z = 0.5f * (size.z - kPadLine);
    for (float side : {-1.f, 1.f}) {
        kit.Glow(pad, "Edge", Shape::Box, {size.x, 0.02f, kPadLine}, ZonePalette::guide, {0.f, 0.f, side * z});
        kit.Glow(pad, "Edge", Shape::Box, {kPadLine, 0.02f, size.z - 2.f * kPadLine}, ZonePalette::guide,
                 {side * x, 0.f, 0.f});
    }
    return pad;
}

SceneObject* MakeGuidePath(PrefabKit& kit, SceneObject* parent, std::string name, const std::vector<Vector3>& points) {
    SceneObject* path = kit.Group(parent, std::move(name), {}, false);
    // One mesh serves every arrow on the path.
    const std::shared_ptr<Mesh> mesh = GuideArrowMesh();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 from = i == 0 ? points[0] : points[i - 1];
        const Vector3 to = points[i];
        const Vector3 leg = to - from;
        // Rounding up keeps arrows at most 5 metres apart: a leg of 12 gets 3 steps of 4. The
        // first point has no leg and gets one arrow; a repeated point also gets one, since the
        // count never drops below 1.
        const int steps = i == 0 ? 1 : std::max(1, static_cast<int>(std::ceil(leg.magnitude() / kArrowSpacing)));
        // Each arrow points along its leg (the first along the first leg).
        const Vector3 heading = i == 0 && points.size() > 1 ? points[1] - points[0] : leg;
        // Starts at 1 because the leg's start already has the arrow that ended the previous leg.
        // An empty list of points leaves the group without arrows.
        for (int s = 1; s <= steps; ++s) {
            const Vector3 at = i == 0 ? to : from + leg * (static_cast<float>(s) / static_cast<float>(steps));
            // The points' own heights are dropped, and each arrow lies at 0.06 in the path's
            // space.
            SceneObject* arrow = kit.Model(path, "Arrow", mesh, Color::white(), {at.x, 0.06f, at.z});
            arrow->transform().SetLocalEulerAngles({0.f, YawOf(heading), 0.f});
            arrow->GetComponent<MeshRenderer>()->castShadows = false;
        }
    }
    return path;
}

} // namespace tf::content
