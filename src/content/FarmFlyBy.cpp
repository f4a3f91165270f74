#include "content/FarmFlyBy.h"

#include "camera/CamWayPointController.h"
#include "camera/SecondaryCamera.h"
#include "content/FlyByDirector.h"
#include "content/FlyByLens.h"
#include "content/LevelTable.h"
#include "content/PrefabKit.h"
#include "content/WidgetPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/nav/NavWalkable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace tf::content {
namespace {

// The air lane sits high above everything on the land, so its stops meet nothing but the fly-by's dolly.
constexpr float kLaneHeight = 60.f;
constexpr float kLaneMargin = 12.f; // lane beyond the route on each side, metres
constexpr Vector3 kStopSize{6.f, 6.f, 6.f};
constexpr Vector3 kLastStopSize{1.5f, 6.f, 1.5f};
// Flight time: the last stop is reached a little before the showing's six seconds run out.
constexpr float kFlightSeconds = 5.4f;
constexpr float kStartHeight = 28.f; // metres above the ground at the first stop
constexpr float kBeyondField = 45.f; // the first stop lies this far past the field's centre, metres
constexpr float kLeadIn = 8.f;       // the dolly starts this far short of the first stop, metres
// The lane is one flat plane far wider than its clearance: coarse voxels give the dolly the same straight legs
// and bake in a few percent of the default's time.
constexpr float kLaneCellSize = 2.f;

// The ground track of the flight: where the dolly starts, the stops beyond the field, over it, over the stand,
// round behind the vehicle and into the driving camera's place.
std::vector<Vector3> Route(const LevelLayout& layout, float followDistance) {
    const Quaternion heading = Quaternion::Euler(0.f, layout.startYaw, 0.f);
    const Vector3 forward = heading * Vector3::forward();
    const Vector3 right = heading * Vector3::right();
    const Vector3 start = layout.startPose;
    const Vector3 first = layout.field.center + Vector3{0.f, 0.f, kBeyondField};
    // Round behind the vehicle on the stand's side, so the low last legs never pass over the vehicle.
    const float side = Vector3::Dot(layout.stand - start, right) >= 0.f ? 1.f : -1.f;
    return {first + Vector3{0.f, 0.f, kLeadIn},
            first,
            layout.field.center,
            layout.stand,
            start - forward * (followDistance + 10.f) + right * (side * 12.f),
            start - forward * followDistance};
}

float Length(const std::vector<Vector3>& route) {
    float length = 0.f;
    for (size_t i = 1; i < route.size(); ++i) length += Vector3::Distance(route[i - 1], route[i]);
    return length;
}

Vector3 Aloft(const Vector3& ground) { return {ground.x, kLaneHeight, ground.z}; }

// A flat walkable plane at the lane's height under the whole route.
void AirLane(PrefabKit& kit, SceneObject* rig, const std::vector<Vector3>& route) {
    Vector3 lo = route.front(), hi = route.front();
    for (const Vector3& p : route) {
        lo = {Mathf::Min(lo.x, p.x), 0.f, Mathf::Min(lo.z, p.z)};
        hi = {Mathf::Max(hi.x, p.x), 0.f, Mathf::Max(hi.z, p.z)};
    }
    NavMeshBuildSettings& bake = NavMeshWorld::Of(kit.engine()).settings;
    bake = NavMeshBuildSettings{};
    bake.cellSize = kLaneCellSize;
    SceneObject* lane = kit.Group(rig, "AirLane", Aloft((lo + hi) * 0.5f));
    auto* walkable = lane->AddComponent<NavWalkable>();
    walkable->shape = NavWalkable::Shape::Plane;
    walkable->size = {hi.x - lo.x + 2.f * kLaneMargin, 0.f, hi.z - lo.z + 2.f * kLaneMargin};
}

// The dolly the stops send along the lane, with the camera under it.
SceneObject* Dolly(PrefabKit& kit, SceneObject* rig, const std::vector<Vector3>& route, const LevelLayout& layout,
                   float followHeight) {
    SceneObject* dolly = kit.Group(rig, "CinematicDolly", Aloft(route.front()));
    dolly->tag = CamWayPointController::kCinematicTag;
    auto* body = dolly->AddComponent<SphereCollider>();
    body->SetTrigger(true);
    dolly->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* agent = dolly->AddComponent<NavMeshAgent>();
    agent->speed = Length(route) / kFlightSeconds;
    agent->acceleration = 80.f;
    agent->angularSpeed = 720.f;
    agent->autoBraking = false;

    SceneObject* lensObject = kit.Group(dolly, "FlyByLens");
    auto* camera = lensObject->AddComponent<Camera>();
    camera->depth = 3.f;
    camera->farClipPlane = 400.f;
    auto* lens = lensObject->AddComponent<FlyByLens>();
    lens->startHeight = kStartHeight;
    lens->endHeight = followHeight;
    lens->firstFocus = layout.field.center;
    const Vector3 forward = Quaternion::Euler(0.f, layout.startYaw, 0.f) * Vector3::forward();
    lens->lastFocus = layout.startPose + forward * 3.f + Vector3{0.f, 1.f, 0.f};
    lens->seconds = kFlightSeconds;
    return dolly;
}

} // namespace

bool OpensWithFlyBy(int levelNumber) { return levelNumber >= 1 && levelNumber <= kLevelCount && levelNumber % 10 == 1; }

SceneObject* MakeFarmFlyBy(PrefabKit& kit, SceneObject* levelRoot, const LevelLayout& layout, float followDistance,
                           float followHeight) {
    const std::vector<Vector3> route = Route(layout, followDistance);
    SceneObject* rig = kit.Group(levelRoot, "FlyBy", {}, /*shown=*/false);
    auto* secondary = rig->AddComponent<SecondaryCamera>();
    AirLane(kit, rig, route);
    SceneObject* dolly = Dolly(kit, rig, route, layout, followHeight);

    // Each stop sends the dolly on to the next; the last hides it, beside the vehicle.
    SceneObject* next = nullptr;
    for (size_t i = route.size(); i-- > 1;) {
        const bool last = i + 1 == route.size();
        SceneObject* stop = kit.Zone(rig, "FlyByStop" + std::to_string(i), "Untagged", Aloft(route[i]),
                                     last ? kLastStopSize : kStopSize);
        auto* point = stop->AddComponent<CamWayPointController>();
        point->isLastDestination = last;
        point->nextDestinationPoint = next;
        next = stop;
    }

    SceneObject* directorObject = kit.Group(levelRoot, "FlyByDirector");
    auto* director = directorObject->AddComponent<FlyByDirector>();
    director->rig = rig;
    director->secondary = secondary;
    director->cinematicCam = dolly;
    director->firstStop = next;
    // The HUD is away during the flight, so the flight carries its own Skip (any key or click skips it too).
    SceneObject* skipCanvas = MakeCanvas(kit.engine(), "FlyBySkipCanvas", 1, /*shown=*/false);
    MakeButton(skipCanvas, "FlyBySkipButton", "Skip", {1160.f, 640.f, 100.f, 50.f})
        ->onClick.AddListener(secondary, &SecondaryCamera::Finish);
    director->skipCanvas = skipCanvas;
    return rig;
}

} // namespace tf::content
