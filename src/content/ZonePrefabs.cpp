#include "content/ZonePrefabs.h"

#include "platform/art/Palette.h"
#include "content/PrefabKit.h"
#include "content/WaterPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace tf::content {
namespace {

constexpr float kArrowSpacing = 5.f;
constexpr float kBankLength = 12.f;
constexpr float kBankThickness = 2.f;
constexpr float kBankSlope = 14.f; // degrees

float YawOf(const Vector3& direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

} // namespace

SceneObject* MakeFinishZone(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* finish = kit.Zone(parent, "FinishPoint", "Finish", at + Vector3{0.f, 4.f, 0.f}, {6.f, 8.f, 6.f});
    for (float x : {-3.f, 3.f})
        kit.Part(finish, "Pole", Shape::Cylinder, {0.2f, 6.f, 0.2f}, ZonePalette::stripe, {x, -1.f, 0.f});
    kit.Part(finish, "Banner", Shape::Box, {6.2f, 1.f, 0.1f}, ZonePalette::finish, {0.f, 1.5f, 0.f});
    kit.Part(finish, "Pad", Shape::Box, {5.f, 0.05f, 5.f}, ZonePalette::finish, {0.f, -3.97f, 0.f});
    finish->SetActive(false);
    return finish;
}

SceneObject* MakePond(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* pond = kit.Group(parent, "Pond", at);
    MakeReflecting(kit.Part(pond, "Water", Shape::Cylinder, {14.f, 0.1f, 14.f}, FarmPalette::water, {0.f, 0.05f, 0.f}),
                   FarmPalette::water);
    kit.Part(pond, "Reeds", Shape::Cone, {1.f, 1.5f, 1.f}, FarmPalette::bush, {6.5f, 0.f, 3.f});
    kit.Zone(pond, "CrashZone", "Failed", {0.f, 1.f, 0.f}, {12.f, 2.f, 12.f});
    return pond;
}

SceneObject* MakeHurdle(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* hurdle = kit.Zone(parent, "Hurdle", "Hardel", at + Vector3{0.f, 1.f, 0.f}, {5.f, 2.f, 1.f});
    for (int i = 0; i < 5; ++i)
        kit.Part(hurdle, "Board", Shape::Box, {1.f, 0.4f, 0.15f}, i % 2 == 0 ? ZonePalette::danger : ZonePalette::stripe,
                 {-2.f + static_cast<float>(i), 0.f, 0.f});
    for (float x : {-2.4f, 2.4f})
        kit.Part(hurdle, "Leg", Shape::Box, {0.15f, 1.f, 0.6f}, MachinePalette::dark, {x, -0.5f, 0.f});
    return hurdle;
}

SceneObject* MakeCoin(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    SceneObject* coin = kit.Zone(parent, "Coin", "coin", at + Vector3{0.f, 1.2f, 0.f}, {1.6f, 2.4f, 1.6f});
    kit.Part(coin, "Face", Shape::Cylinder, {1.f, 0.12f, 1.f}, ZonePalette::coin, {}, {90.f, 0.f, 0.f});
    return coin;
}

SceneObject* MakeBank(PrefabKit& kit, SceneObject* parent, const Vector3& at) {
    const Quaternion slope = Quaternion::Euler(-kBankSlope, 0.f, 0.f);
    // The low edge of the top face meets the ground at the foot.
    const Vector3 foot = at - Vector3{0.f, 0.05f, 0.5f * kBankLength * std::cos(kBankSlope * Mathf::Deg2Rad)};
    const Vector3 center = foot - slope * Vector3{0.f, 0.5f * kBankThickness, -0.5f * kBankLength};
    SceneObject* bank = kit.Solid(parent, "Bank", center, {6.f, kBankThickness, kBankLength}, FarmPalette::grass,
                                  kGroundLayer, {-kBankSlope, 0.f, 0.f});
    bank->tag = "Bank";
    return bank;
}

SceneObject* MakeGuidePath(PrefabKit& kit, SceneObject* parent, std::string name, const std::vector<Vector3>& points) {
    SceneObject* path = kit.Group(parent, std::move(name), {}, false);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 from = i == 0 ? points[0] : points[i - 1];
        const Vector3 to = points[i];
        const Vector3 leg = to - from;
        const int steps = i == 0 ? 1 : std::max(1, static_cast<int>(std::ceil(leg.magnitude() / kArrowSpacing)));
        // Each arrow points along its leg (the first along the first leg).
        const Vector3 heading = i == 0 && points.size() > 1 ? points[1] - points[0] : leg;
        for (int s = 1; s <= steps; ++s) {
            const Vector3 at = i == 0 ? to : from + leg * (static_cast<float>(s) / static_cast<float>(steps));
            kit.Part(path, "Arrow", Shape::Cone, {0.8f, 1.4f, 0.8f}, ZonePalette::guide,
                     {at.x, 0.4f, at.z}, {90.f, YawOf(heading), 0.f});
        }
    }
    return path;
}

} // namespace tf::content
